#pragma once

#include "engine/physics/Contacts.h"
#include "gameplay/robber/PeopleNode.h"
#include "gameplay/robber/PeopleStateConfig.h"
#include "gameplay/robber/PeopleStateData.h"
#include "gameplay/robber/Ragdoll.h"

namespace engine {
class NavMeshAgent;
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game {

class Animator_Trigger_People;

/// One launched robber. It flies as a ragdoll, lands, joins a piece nearby, rides to the car with it and climbs
/// aboard; whatever becomes of it, it ends by reporting back to the launcher.
class PeopleObj final : public Component, public IContactListener {
public:
    void Init(std::shared_ptr<PeopleData> peopleData, FireController& controller, Vec3 startPosition, Vec3 endPosition);
    void FrameStep() override;
    void LateStep() override;
    void OnCollisionEnter(const Collision& collision) override { DisposeCollision(collision); }

    /// A contact of the robber or one of its limbs: first with the floor, later with an officer.
    void DisposeCollision(const Collision& collision);
    /// The velocity that takes a body from `pointA` to `pointB` in `time` seconds, less the drag.
    Vec3 GetStartSpeed(float time, Vec3 pointA, Vec3 pointB) const;

    void SetDestination(Vec3 targetPosition);
    void UpdateRotation();
    void SetRunFx(bool active);
    /// A robber starts as a ragdoll and never becomes one again, so there is nothing to do.
    void OpenRogdoll() {}
    /// Ends the tumble for good; from here on the agent moves the robber.
    void CloseRogdoll();

    Ref<Rigidbody> m_rigidbody;
    Ref<NavMeshAgent> m_agent;
    Ref<Animator_Trigger_People> m_animatorTrigger;
    Ref<PeopleNode> m_peopleNode;
    Ref<ParticleSystem> m_runFx;
    Ref<Transform> m_rogdollRoot;
    Ragdoll m_ragdoll;

    float m_fly_drag = 0; ///< The share of the start velocity that is taken off.
    float m_fly_g = -25;
    float m_fly_timeMax = 1.5f;
    PeopleStateConfig m_flyStateConfig{{true, EPeopleAnimType::Launch, false}, {true, false}};

    float m_lieTime = 1;
    float m_lieStartFindRadius = 1.5f;
    float m_lieEndFindRadius = 5;
    PeopleStateConfig m_lieConfig;
    PeopleStateConfig m_getUpStateConfig{{true, EPeopleAnimType::GetUp, false}, {true, false}};

    float m_carry_closeTimeMax = 10;
    float m_carry_closeFinishDistance = 0.3f;
    PeopleStateConfig m_carry_closeConfig{{true, EPeopleAnimType::Move, true}, {true, false}};
    PeopleStateConfig m_carry_waitConfig;
    Ref<GameObject> m_waitToCarryBubble;
    float m_carry_goHome_overtime = 120;
    PeopleStateConfig m_carry_goHomeConfig{{false, EPeopleAnimType::Move, true}, {}};
    PeopleStateConfig m_carry_throwBootyConfig{{true, EPeopleAnimType::PitchingCar, false}, {}};
    float m_carry_getOnTheCarTime = 0.35f;
    PeopleStateConfig m_carry_getOnTheCar{{true, EPeopleAnimType::GetOnTheCar, false}, {true, false}};

    float m_goHomeTimeMax = 20;
    PeopleStateConfig m_goHomeConfig{{true, EPeopleAnimType::Move, true}, {}};
    float m_escapeTimeMax = 20;
    Ref<ParticleSystem> m_escapeFx;
    PeopleStateConfig m_escapeConfig{{true, EPeopleAnimType::Move, true}, {}};

    PeopleStateData m_peopleStateData;

private:
    StateMgrBase m_stateMgr{&m_peopleStateData};

    AUTHORED_FIELDS(PeopleObj, Component, m_rigidbody, m_agent, m_animatorTrigger, m_peopleNode, m_runFx, m_rogdollRoot,
                    m_fly_drag, m_fly_g, m_fly_timeMax, m_flyStateConfig, m_lieTime, m_lieStartFindRadius,
                    m_lieEndFindRadius, m_lieConfig, m_getUpStateConfig, m_carry_closeTimeMax,
                    m_carry_closeFinishDistance, m_carry_closeConfig, m_carry_waitConfig, m_waitToCarryBubble,
                    m_carry_goHome_overtime, m_carry_goHomeConfig, m_carry_throwBootyConfig, m_carry_getOnTheCarTime,
                    m_carry_getOnTheCar, m_goHomeTimeMax, m_goHomeConfig, m_escapeTimeMax, m_escapeFx, m_escapeConfig)
};

} // namespace game
