#pragma once

#include "framework/IInitSelf.h"
#include "gameplay/WalkingPath.h"
#include "gameplay/pedestrian/PedestrianAnim.h"
#include "gameplay/pedestrian/PedestrianStates.h"

namespace game {

class BootyStruct;

enum class EPedestrianMoveType { Idle, PingPong, Once };
BOOST_DESCRIBE_ENUM(EPedestrianMoveType, Idle, PingPong, Once)

/// Marks a point of a pedestrian's path.
class PedestrianMovePoint final : public Component {};

struct PedestrianMovePointParent : MovePointParent<PedestrianMovePoint> {
    void Init(Ref<Transform> movePointParent);
};

/// A passer-by with a box. Robbed of it, they take fright and run out of the level.
class PedestrianObj final : public Component, public IInitSelf {
public:
    /// One whose box was collected in an earlier run does not appear.
    void InitSelf() override;
    void StartGame();
    void BeScare(BootyStruct& booty);
    void FixedStep() override {
        if (m_init)
            m_stateMgr.Update();
    }

    PedestrianMovePointParent m_movePoint;
    Ref<Transform> m_movePointParent;
    EPedestrianMoveType m_moveType = EPedestrianMoveType::Idle;
    PedestrianAnim m_anim;
    Ref<Animator_Trigger> m_animTrigger;
    Ref<NavMeshAgent> m_agent;
    PedestrianStateData m_stateData;
    Ref<BootyStruct> m_carryBox;
    bool m_init = false;

private:
    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(PedestrianObj, Component, m_movePointParent, m_moveType, m_animTrigger, m_agent, m_carryBox)
};

} // namespace game
