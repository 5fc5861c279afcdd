#pragma once

namespace game {

class BootyStruct;

enum class EBootyCarryState { Normal, HighPriceObj, CarryFeverObj, CarryDiamondObj };

struct BootyCarryItem_Diamond {
    /// Leaves a diamond where `host` lay, once.
    void OnHostBeCarry(BootyStruct& host);

    bool m_alreadyFallDiamond = false;
};

/// What is special about a piece in this run.
struct BootyCarryState {
    void Init() {}
    void SetCarryState(EBootyCarryState state) { m_carryState = state; }
    void OnHostBeCarry(BootyStruct& host);

    EBootyCarryState m_carryState = EBootyCarryState::Normal;
    BootyCarryItem_Diamond m_diamond;
};

} // namespace game
