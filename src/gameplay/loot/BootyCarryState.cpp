/*
 * Leaves a diamond piece behind when a piece marked as carrying one is lifted; in the other states
 * a lift changes nothing here.
 */
#include "gameplay/loot/BootyCarryState.h"

#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "ui/hud/UIBootyController.h"

namespace game {

void BootyCarryItem_Diamond::OnHostBeCarry(BootyStruct& host) {
    // The flag is set before the diamond is made, so a piece that is dropped and lifted again
    // leaves no second one, even if the first attempt failed.
    if (std::exchange(m_alreadyFallDiamond, true))
        return;
    const Ref<GameObject> diamond = InstantiateFx(EFxType::QX_Prefabs_StolenGoods_000047);
    if (!diamond)
        return;
    diamond->GetTransform().SetPositionAndRotation(host.GetTransform().Position(), host.GetTransform().Rotation());
    if (const Ref<BootyStruct> booty = diamond->GetComponent<BootyStruct>()) {
        Hub().m_bootyController->CheckBooty(booty);
        Hub().m_uiBootyController->CreateBootyBubble(*booty);
    }
}

void BootyCarryState::OnHostBeCarry(BootyStruct& host) {
    if (m_carryState == EBootyCarryState::CarryDiamondObj)
        m_diamond.OnHostBeCarry(host);
}

} // namespace game
