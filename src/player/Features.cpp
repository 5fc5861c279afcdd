/*
 * Unlocks fever mode once, and fills a new player's debug values from the tables.
 */
#include "player/Features.h"

#include "data/Lookups.h"

namespace game {

namespace {
constexpr int kBossCoolDownConstant = 2001;
constexpr int kSeedLevelId = 1020100;
} // namespace

void ObjFever::OpenFeverFun() {
    // Without this, a later call would make a finished tutorial due again.
    if (m_openFeverFunc)
        return;
    m_openFeverFunc = true;
    m_feverGuide = false;
}

void ObjDebugData::OnFirstEnterGame() {
    m_openBoss = true;
    m_bossCarryCD = DICT_CONSTANT::Para()[kBossCoolDownConstant].VALUE2;
    m_openFever = true;
    // Without this level the three values below stay as they were.
    if (const LEVEL_DATA* level = DICT_LEVEL::Para().Find(kSeedLevelId)) {
        m_feverDuration = level->FEVER_TIME;
        m_carSpeed_fullPeople = level->CAR_FULL_SPEED;
        m_carSpeed_noFullPeople = level->CAR_NO_FULL_SPEED;
    }
}

} // namespace game
