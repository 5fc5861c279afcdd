#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Engine.h"
#include "framework/statemachine/StateMachine.h"

namespace engine {
class Collider;
}

namespace game {

class Animator_Trigger;
class BootyStruct;
class FeverObj;

struct FeverObjStateData final : StateDataBase {
    Ref<BootyStruct> m_booty;
    Ref<FeverObj> m_obj;
};

/// Hides under one piece until that is lifted. A tap on it starts fever.
class FeverObj final : public Component, public IPointerClickHandler {
public:
    void Init(BootyStruct& carryFeverBootyObj);
    void FixedStep() override { m_stateMgr.Update(); }
    void OnPointerClick(const PointerEventData& event) override;

    Ref<GameObject> m_obj; ///< Its visible part.
    Ref<Collider> m_collider;
    Ref<Animator_Trigger> m_animator;
    bool m_init = false;
    bool m_click = false;
    FeverObjStateData m_stateData;

private:
    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(FeverObj, Component, m_obj, m_animator)
};

} // namespace game
