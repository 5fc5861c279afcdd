/*
 * Finds the robbers inside an officer's sector. A physics query on the robbers' layer gathers
 * candidates around the officer, the tag and Sees narrow them down, and the nearest is picked from
 * what remains.
 */
#include "gameplay/police/PoliceView.h"

#include "engine/physics/Physics.h"
#include "framework/helpers/GameLayerManager.h"
#include "framework/helpers/GameTagManager.h"
#include "gameplay/Placement.h"
#include "gameplay/robber/PeopleObj.h"

namespace game {

std::vector<Ref<PeopleObj>> PoliceView::GetViewPeopleObjs() const {
    const LayerMask layer = LayerMask::Of(GameLayerManager::GetLayerName(EGameLayer::Robbor));
    std::vector<Ref<PeopleObj>> seen;
    for (const Ref<Collider>& hit : Physics::SweepSphereUp(OnGround(GetTransform().Position()), m_outRadius, layer)) {
        if (hit->Owner().Tag() != GameTagManager::GetTagName(EGameTag::Robber))
            continue;
        // The query gives each body once, and a robber is one body, so nobody is counted twice.
        if (const Ref<PeopleObj> robber = hit->GetComponent<PeopleObj>(); robber && Sees(*robber))
            seen.push_back(robber);
    }
    return seen;
}

Ref<PeopleObj> PoliceView::GetViewPeopleObj() const {
    const std::vector<Ref<PeopleObj>> seen = GetViewPeopleObjs();
    const auto nearest = std::ranges::min_element(seen, {}, [&](const Ref<PeopleObj>& robber) {
        return GroundDistance(GetTransform().Position(), robber->GetTransform().Position());
    });
    // With nobody in view the search gives end, which must not be dereferenced, so the answer is
    // null.
    return nearest == seen.end() ? Ref<PeopleObj>() : *nearest;
}

// Without rotation and with a radius of 10, an angle of 60 gives a point 5 to the right and about
// 8.66 to the front.
Vec3 PoliceView::GetCirClePoint(float angle) const {
    const Vec3 direction{std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))};
    return GetTransform().Position() + GetTransform().LocalRotation() * direction * m_outRadius;
}

bool PoliceView::Sees(const PeopleObj& robber) const {
    if (!robber.m_peopleStateData.m_lieFinish || robber.m_peopleStateData.m_escape)
        return false;
    // Both tests use the offset along the ground. With the default values and the view facing +z,
    // an offset of (6, 0, 8) is 10 long and about 37 degrees off, so it is seen; (8, 0, 6) is
    // about 53 degrees off and is not.
    const Vec3 offset = OnGround(robber.GetTransform().Position() - GetTransform().Position());
    return glm::length(offset) <= m_outRadius && AngleBetween(GetTransform().Forward(), offset) <= m_angle;
}

} // namespace game
