#pragma once

#include "foundation/Engine.h"
#include "gameplay/loot/FxPath.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

// The way to the car, which a piece of loot and a big loot make alike.

/// The model of something that can be thrown into the car.
class ThrownModel : public Component {
public:
    float m_throwTimeMax = 0.5f;
    float m_throwHeight = 5;
    Vec3 m_throwScale{0.2f};

    AUTHORED_FIELDS(ThrownModel, Component, m_throwTimeMax, m_throwHeight, m_throwScale)
};

/// The arc of a model into the car.
class ThrowFlight {
public:
    void Begin(const ThrownModel& model);
    /// Moves the model on by one fixed step; true once it has landed.
    bool Step(ThrownModel& model);

private:
    Vec3 m_startPosition;
    Vec3 m_startScale;
    float m_flyTime = 0;
};

/// Readies the agent on which a load travels. It stays off until the load is lifted.
void PrepareLoadAgent(Ref<NavMeshAgent> agent);
void SteerToCar(NavMeshAgent& agent);
bool IsWithinThrowOfCar(const Transform& load);
/// One fixed step of the model's local height toward `height`, about as fast as hands go up.
void RideAt(Transform& model, float height);
void PlayLoadingFx(bool diamond);

/// Steps `loads` and forgets those that are gone. From the last, because a load takes itself off the list when it
/// lands, and adds others when it is lifted.
template <class Load>
void TickFromLast(std::vector<Ref<Load>>& loads) {
    for (auto index = std::ssize(loads) - 1; index >= 0; --index) {
        if (const Ref<Load> load = loads[index])
            load->Tick();
        else
            loads.erase(loads.begin() + index);
    }
}

} // namespace game
