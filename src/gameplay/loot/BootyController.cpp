#include "gameplay/loot/BootyController.h"

#include "foundation/logging/Debugger.h"
#include "gameplay/Placement.h"
#include "gameplay/loot/BootyStruct.h"
#include "ui/hud/UIBootyCollection.h"

namespace game {

namespace {

void AddOnce(BootyController::Pieces& list, Ref<BootyStruct> booty) {
    if (std::ranges::find(list, booty) == list.end())
        list.push_back(booty);
}

} // namespace

void BootyController::InitSelf() {
    if (!m_bootyController) {
        Debugger::Log("赃物父物体为空:{0},初始化关卡失败", "null");
        return;
    }
    const Pieces bootys = m_bootyController->GetComponentsInChildren<BootyStruct>();
    Debugger::Log("初始化赃物管理器,一共有{0}个赃物", bootys.size());
    for (const Ref<BootyStruct>& booty : bootys)
        CheckBooty(booty);
    m_uiCollection = FindObjectOfType<UIBootyCollection>();
    if (m_uiCollection)
        m_uiCollection->InitSelf();
}

void BootyController::CheckBooty(Ref<BootyStruct> booty) {
    if (!booty)
        return;
    booty->Init();
    // Not only a piece collected earlier: one without its table rows is kept off both lists too, so that nothing
    // picks it for the fever object, a high price or a diamond.
    if (!booty->m_init)
        return;
    AddOnce(m_bootys, booty);
    if (booty->m_preBootyData.CanCarry())
        AddOnce(m_enabledBootys, booty);
}

void BootyController::Tick() {
    TickFromLast(m_enabledBootys);
}

void BootyController::RecycleBootyObj(BootyObj& bootyObj) {
    // Without a loot parent there is no meter, but a pedestrian's or a road block's loot may still be delivered.
    if (std::erase(m_enabledBootys, bootyObj.m_bootyStruct) > 0 && m_uiCollection)
        m_uiCollection->RecycleBooty();
}

Ref<BootyStruct> BootyController::Fever_GetRandomBooty() const {
    const Pieces eligible = Markable(m_bootys);
    return eligible.empty() ? Ref<BootyStruct>() : PickAtRandom(eligible);
}

BootyController::Pieces BootyController::Markable(Pieces bootys) {
    std::erase_if(bootys, [](const Ref<BootyStruct>& booty) { return !booty || !booty->CanBeMarked(); });
    return bootys;
}

} // namespace game
