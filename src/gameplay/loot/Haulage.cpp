/*
 * Moves a load to the car in steps that the loads call themselves: ready the agent, steer it, test
 * the distance, then fly the model in. Everything is measured against the car's position at the
 * moment of the call, as the car may be moving. Flight and ride advance by the fixed delta, so
 * they belong in fixed steps.
 */
#include "gameplay/loot/Haulage.h"

#include "engine/navigation/NavMeshAgent.h"
#include "foundation/resources/ObjectManager.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Placement.h"
#include "gameplay/Tuning.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/level/GameController.h"

namespace game {

void ThrowFlight::Begin(const ThrownModel& model) {
    m_startPosition = model.GetTransform().Position();
    m_startScale = model.GetTransform().LocalScale();
    m_flyTime = 0;
}

// Needs Begin first, which records the start and clears the clock. The arc is an offset added to
// that start, not to the current position, so steps do not accumulate errors.
bool ThrowFlight::Step(ThrownModel& model) {
    m_flyTime += Time::kFixedDelta;
    // The car keeps driving, so the target is taken again at every step.
    const Vec3 endPosition = Hub().Car().GetThrowBootyPosition();
    Transform& transform = model.GetTransform();
    transform.SetPosition(m_startPosition + VE3Zuduze::GetProPosition(m_startPosition, endPosition, model.m_throwHeight,
                                                                      model.m_throwTimeMax, m_flyTime));
    // By the seconds flown, not by their share of the flight: it lands about half way to the throw's scale.
    transform.SetLocalScale(glm::mix(m_startScale, model.m_throwScale, m_flyTime));
    return m_flyTime >= model.m_throwTimeMax;
}

void PrepareLoadAgent(Ref<NavMeshAgent> agent) {
    if (!agent)
        return;
    agent->SetEnabled(false);
    agent->SetAcceleration(kInstantRate);
    agent->SetAngularSpeed(kInstantRate);
    agent->SetRadius(kSlimAgentRadius);
}

// The destination does not follow the car; call again to keep up with it.
void SteerToCar(NavMeshAgent& agent) {
    agent.SetDestination(Hub().Car().GetStopToThrowPosition());
}

// Measures to the same point that SteerToCar aims for, in a straight line and with height
// included.
bool IsWithinThrowOfCar(const Transform& load) {
    return glm::distance(load.Position(), Hub().Car().GetStopToThrowPosition()) < Tuning(ETuning::ThrowDistance);
}

void RideAt(Transform& model, float height) {
    constexpr float kLiftSpeed = 12;
    const Vec3 place = model.LocalPosition();
    model.SetLocalPosition(AtHeight(place, MoveTowards(place.y, height, kLiftSpeed * Time::kFixedDelta)));
}

void PlayLoadingFx(bool diamond) {
    const EFxType type = diamond ? EFxType::FX_Car_Loading_Diamond : EFxType::FX_Car_Loading;
    ObjectManager::Instance().CreateFxDelayDelete(static_cast<int>(type), Hub().Car().m_node->m_pitchingCar, {});
}

} // namespace game
