/*
 * Gathers the game's state into one flat map, partly from the player's saved data and partly from
 * the level being played. The commands status, until and random all answer or compare with it, so
 * its keys and the texts of its values are what scripts depend on.
 */
#include "playtest/Playtest.h"

#include "engine/core/Log.h"
#include "framework/root/GameRoot.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"

namespace playtest {

namespace {

using namespace game;

/// Outside a level everything is `None` or 0.
struct LevelStatus {
    EGamePhaseState phase = EGamePhaseState::None;
    int level = 0;
    int collected = 0;
    int lootTotal = 0;
    int crewOut = 0;
};

LevelStatus RunningLevel() {
    const Ref<GameController> hub = GameController::Instance();
    // The controller can exist before it is initialised, and its members are read only after that.
    if (!hub || !hub->m_init)
        return {};
    // Those out are the maximum less those still there: 5 at most and 3 left means 2 out.
    const FireController& launcher = *hub->m_fireController;
    return {.phase = hub->m_phaseController.CurrentPhase(),
            .level = hub->m_levelData->m_chapterId,
            .collected = hub->m_bootyCount.CollectionCount(),
            .lootTotal = hub->m_bootyCount.TotalCount(),
            .crewOut = launcher.m_maxPeopleCount - launcher.m_currentPeopleCount};
}

/// A whole number where it has one, as scripts compare the texts; a count beyond that is told as it is, since
/// converting it would be undefined.
Value Count(double count) {
    // This is 2 to the power of 63, the first double too large for int64_t. NaN fails both
    // comparisons and so stays a double as well.
    constexpr double kWholeLimit = 0x1p63;
    if (count > -kWholeLimit && count < kWholeLimit)
        return static_cast<int64_t>(count);
    return count;
}

} // namespace

Value Playtest::Status() const {
    const ObjPlayer& player = GameSaver::Instance().Recoder;
    const LevelStatus level = RunningLevel();
    // States and phases appear by name, so a script can write "until state Game".
    return Value::Map({{"state", EnumName(GameRoot::CurState())},
                       {"phase", EnumName(level.phase)},
                       {"level", level.level},
                       {"gold", Count(player.m_bag.GetItemCount(EItemId::Gold))},
                       {"diamonds", Count(player.m_bag.GetItemCount(EItemId::Diamond))},
                       {"collected", level.collected},
                       {"loot_total", level.lootTotal},
                       {"crew", player.m_tab.GetRobborCount()},
                       {"crew_out", level.crewOut},
                       {"errors", Log::ErrorCount()}});
}

} // namespace playtest
