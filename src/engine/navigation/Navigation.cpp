/*
 * Holds the current mesh and the list of enabled agents in one shared state. Surfaces set the mesh
 * and agents enter and leave the list as they are enabled and disabled, while each step advances
 * the listed agents in the order they were added.
 */
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

struct State {
    Ref<NavMesh> mesh;
    std::vector<Ref<NavMeshAgent>> agents;
};

State& Current() {
    // Never destroyed: scenes may outlive any static.
    static State& state = *new State;
    return state;
}

} // namespace

void NavMeshSurface::EnableStep() {
    Current().mesh = m_mesh;
}

void NavMeshSurface::DisableStep() {
    // Another surface may have been enabled since, and its mesh has to stay.
    if (Current().mesh == m_mesh)
        Current().mesh = nullptr;
}

Ref<NavMesh> Navigation::CurrentMesh() {
    return Current().mesh;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const Ref<NavMesh> mesh = CurrentMesh();
    const auto spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

bool Navigation::IsClosedAt(Vec3 point) {
    const Ref<NavMesh> mesh = CurrentMesh();
    return mesh && mesh->IsClosedAt(point);
}

void Navigation::RegisterTypes() {
    RegisterAssets<NavMesh>();
    RegisterComponents<NavMeshAgent, NavMeshSurface>();
}

void Navigation::Step(float seconds) {
    // Adding or removing an agent would invalidate this loop, so nothing that `Advance` sets off
    // may enable or disable one.
    for (const Ref<NavMeshAgent>& agent : Current().agents)
        agent->Advance(seconds);
}

void Navigation::AddAgent(NavMeshAgent& agent) {
    Current().agents.push_back(agent);
}

void Navigation::RemoveAgent(NavMeshAgent& agent) {
    std::erase(Current().agents, Ref<NavMeshAgent>(agent));
}

} // namespace engine
