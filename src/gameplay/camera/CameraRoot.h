#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"
#include "framework/statemachine/StateMachine.h"

namespace engine {
class Camera;
}

namespace game {

class Animator_Trigger_v1;
class CameraAdjust;
class CameraRoot;

enum class ECameraStateType { None, Preparation, StartAnim, Normal, EndAnim, Stop };

struct CameraStateData final : StateDataBase {
    /// Asks for a state. The rig follows at its next step, if its current state leads there.
    void ChangeState(ECameraStateType state) { m_state = state; }

    Ref<CameraRoot> m_root;
    ECameraStateType m_state = ECameraStateType::None;
};

/// The rig that trails the car. The ends of its "Start" and "End" animations begin play and the tally.
class CameraRoot final : public Component, public IInitSelf {
public:
    void CreationStep() override;
    void InitSelf() override;
    void FixedStep() override { m_stateMgr.Update(); }

    Ref<Transform> m_target;
    Ref<Camera> m_camera;
    Ref<Animator_Trigger_v1> m_animator;
    Ref<CameraAdjust> m_adjustSize;
    CameraStateData m_stateData;

private:
    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(CameraRoot, Component, m_camera, m_animator)
};

} // namespace game
