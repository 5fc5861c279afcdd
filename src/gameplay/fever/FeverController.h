#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"
#include "framework/statemachine/StateMachine.h"

namespace game {

class BootyStruct;
class FeverObj;

struct FeverStateData final : StateDataBase {
    bool m_isFever = false;
};

/// Fever mode: for a while, free robbers are fired along a line beside the car.
class FeverController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void Tick() { m_stateMgr.Update(); }
    void SetFeverState(bool fever) { m_stateData.m_isFever = fever; }
    /// Hides the level's one fever object under a piece, if fever has been opened.
    void CreateFeverObj();

    Ref<Transform> m_feverParent;
    Ref<FeverObj> m_feverPrefab;
    Ref<FeverObj> m_feverObj;
    Ref<BootyStruct> m_carryFeverBootyObj;
    FeverStateData m_stateData;

private:
    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(FeverController, Component, m_feverParent, m_feverPrefab)
};

} // namespace game
