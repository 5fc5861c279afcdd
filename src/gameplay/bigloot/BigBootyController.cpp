/*
 * Finds the big loot below one parent when the level starts, initialises it and steps what is
 * unlocked until it is recycled. CheckBooty also accepts a single loot from outside.
 */
#include "gameplay/bigloot/BigBootyController.h"

#include "foundation/logging/Debugger.h"
#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"

namespace game {

void BigBootyController::InitSelf() {
    if (!m_bigBootyParent) {
        Debugger::LogError("大物件父物体为空,初始化关卡失败:{0}", Name());
        return;
    }
    m_allBigBootys = m_bigBootyParent->GetComponentsInChildren<BigBooty>();
    Debugger::Log("大物件数量:{0}", m_allBigBootys.size());
    for (const Ref<BigBooty>& bigBooty : m_allBigBootys)
        CheckBooty(bigBooty);
}

void BigBootyController::CheckBooty(Ref<BigBooty> bigBooty) {
    if (!bigBooty)
        return;
    bigBooty->Init();
    // A locked loot is initialised but stays out of the stepped list.
    if (bigBooty->m_isUnlock.m_isUnlock)
        m_enabledBigBootys.push_back(bigBooty);
}

void BigBootyController::Tick() {
    TickFromLast(m_enabledBigBootys);
}

void BigBootyController::RecycleBootyObj(BigBooty& bigBooty) {
    // Absence from the list means already recycled or never enabled, so a repeated call does not
    // recycle the parts twice.
    if (std::erase(m_enabledBigBootys, Ref(bigBooty)) == 0)
        return;
    for (const Ref<BootyStruct>& part : bigBooty.m_bootyStructs) {
        if (part && part->m_init)
            Hub().m_bootyController->RecycleBootyObj(*part->m_bootyObj);
    }
}

} // namespace game
