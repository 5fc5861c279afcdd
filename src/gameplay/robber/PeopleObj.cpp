/*
 * Starts a launched robber and passes the engine's steps and contacts on to its ragdoll and state
 * machine. Init fills the shared PeopleStateData and then starts the states. Each frame the
 * ragdoll's TakeOutFall runs before the machine, and its heading and fall are handled in the late
 * step. The other methods are small tools over the agent, the running effect and the physics body.
 */
#include "gameplay/robber/PeopleObj.h"

#include "data/tables/ActorRows.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/helpers/GameLayerManager.h"
#include "gameplay/Placement.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/police/PoliceObj.h"
#include "gameplay/robber/PeopleStates.h"
#include "gameplay/robber/RobberOutfit.h"

namespace game {

void PeopleObj::Init(std::shared_ptr<PeopleData> peopleData, FireController& controller, Vec3 startPosition,
                     Vec3 endPosition) {
    m_ragdoll.Init(m_rogdollRoot, Handler<void(const Collision&)>{this, &PeopleObj::DisposeCollision});

    // Refers to the table row and not to the PeopleData, so it stays usable after the pointer is
    // moved below.
    const ROBBER_DATA& kind = *peopleData->m_DATA;
    if (const Ref<RobberOutfit> outfit = GetComponent<RobberOutfit>())
        outfit->Wear(kind.ID);
    PeopleStateData& data = m_peopleStateData;
    data.m_fireController = controller;
    data.m_obj = this;
    data.m_flyStartPosition = startPosition;
    data.m_flyEndPosition = endPosition;
    data.m_car = Hub().Car();
    data.m_moveSpeed = kind.MOVE_SPEED;
    data.m_peopleData = std::move(peopleData);
    data.m_carryForceData = {.m_movingForce = static_cast<float>(kind.STRENGTH), .m_people = this, .m_obj = Owner()};
    // Comes last, so that the states find the shared data filled in.
    StartPeopleStates(m_stateMgr, *this);
}

void PeopleObj::FrameStep() {
    m_ragdoll.TakeOutFall();
    m_stateMgr.Update();
}

void PeopleObj::LateStep() {
    m_ragdoll.EaseHeading();
    m_ragdoll.BlendInFall();
}

void PeopleObj::DisposeCollision(const Collision& collision) {
    PeopleStateData& data = m_peopleStateData;
    // Until the floor has been touched, a contact only decides this flag, so an officer touched in
    // flight has no effect. Afterwards a touch counts only if it is an officer's, and only while
    // the robber has a piece and is not yet fleeing.
    if (!data.m_collisionFloor)
        data.m_collisionFloor =
            collision.Other().Layer() == Layers::NameToLayer(GameLayerManager::GetLayerName(EGameLayer::Floor));
    else if (!data.m_escape && data.m_bootyStruct && collision.Other().GetComponent<PoliceObj>())
        data.m_bootyStruct->Node().RemoveAllPeople_Escape();
}

// Solves B = A + v t + g t² / 2 for v, then scales by the drag. With g at -25, no drag, 1 second
// and a target 10 ahead at the same height, the result is 10 ahead and 12.5 up. The time must not
// be 0, as it is a divisor.
Vec3 PeopleObj::GetStartSpeed(float time, Vec3 pointA, Vec3 pointB) const {
    return ((pointB - pointA) / time - kUp * (0.5f * m_fly_g * time)) * (1 - m_fly_drag);
}

void PeopleObj::SetDestination(Vec3 targetPosition) {
    m_agent->SetDestination(targetPosition);
}

void PeopleObj::UpdateRotation() {
    FaceSteering(*m_agent);
}

void PeopleObj::SetRunFx(bool active) {
    // Acts only on a change, so repeated calls do not restart a playing effect.
    if (!m_runFx || m_runFx->IsPlaying() == active)
        return;
    if (active)
        m_runFx->Play();
    else
        m_runFx->Stop();
}

void PeopleObj::CloseRogdoll() {
    // A kinematic body is not moved by gravity or contacts, so it does not pull against the agent.
    m_rigidbody->SetIsKinematic(true);
    m_rigidbody->Sleep();
    m_ragdoll.Close();
}

} // namespace game
