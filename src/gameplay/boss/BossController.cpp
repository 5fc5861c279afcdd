/*
 * Creates up to two bosses at the seats of the car and steps them. PreparingData has to run once
 * the car exists, because it copies the seats that CreateBoss uses.
 */
#include "gameplay/boss/BossController.h"

#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/boss/BossObj.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "ui/hud/UIBossController.h"

namespace game {

void BossController::PreparingData() {
    m_bossPosition1 = Hub().Car().m_bossPosition1;
    m_bossPosition2 = Hub().Car().m_bossPosition2;
    CreateBoss();
}

void BossController::CreateBoss() {
    const ObjPlayer& player = GameSaver::Instance().Recoder;
    // The boss switch counts only in debug mode: with debug closed, m_openBoss may be false and
    // the bosses still appear.
    const bool isSwitchedOff = player.m_debugData.OpenDebug() && !player.m_debugData.m_openBoss;
    if (isSwitchedOff || !player.m_playerUseBoss.m_BOSS_DATA)
        return;
    // Clearing the parent first lets a second call replace the earlier bosses.
    VE3Zuduze::DestroyChildren(m_bossParent);
    m_boss1 = CreateAt(m_bossPosition1);
    m_boss2 = CreateAt(m_bossPosition2);
    m_init = true;
}

Ref<BossObj> BossController::CreateAt(Ref<Transform> seat) {
    // A missing seat or prefab gives an empty Ref, which Tick and BossIsNormal tolerate.
    if (!seat || !m_bossPrefab)
        return {};
    const Ref<BossObj> boss = Instantiate(m_bossPrefab, m_bossParent);
    boss->GetTransform().SetPositionAndRotation(seat->Position(), seat->Rotation());
    boss->Init(seat);
    Hub().m_uiBossController->CreateBossBubble(boss);
    return boss;
}

void BossController::Tick() {
    if (!m_init)
        return;
    for (const Ref<BossObj>& boss : {m_boss1, m_boss2}) {
        if (boss)
            boss->Tick();
    }
}

// A missing boss counts as home, so a level without bosses is normal.
bool BossController::BossIsNormal() const {
    const auto isHome = [](Ref<BossObj> boss) { return !boss || boss->m_bossStateData.m_isFollowCar; };
    return isHome(m_boss1) && isHome(m_boss2);
}

} // namespace game
