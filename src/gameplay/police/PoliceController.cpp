/*
 * Prepares the officers found under one parent, starts them, and draws beats from copies of two
 * marker objects. InitSelf has to run before StartGame, which goes through the list it fills.
 */
#include "gameplay/police/PoliceController.h"

#include "gameplay/Placement.h"
#include "gameplay/police/PoliceObj.h"

namespace game {

namespace {

Transform& LayMarker(Ref<GameObject> marker, Vec3 point) {
    constexpr float kMarkerHeight = 0.1f;
    Transform& copy = Instantiate(marker)->GetTransform();
    copy.SetPosition(AtHeight(point, kMarkerHeight));
    return copy;
}

} // namespace

void PoliceController::InitSelf() {
    if (m_policeParent)
        m_policeObjs = m_policeParent->GetComponentsInChildren<PoliceObj>();
    for (const Ref<PoliceObj>& officer : m_policeObjs)
        officer->InitSelf();
}

void PoliceController::StartGame() {
    for (const Ref<PoliceObj>& officer : m_policeObjs)
        officer->StartGame();
}

void PoliceController::MarkPath(const std::vector<Vec3>& points) const {
    constexpr float kOverlap = 0.25f;
    // Also keeps front and back from being called on an empty list.
    if (points.size() < 2)
        return;
    LayMarker(m_policeRoadPoint, points.front());
    LayMarker(m_policeRoadPoint, points.back());
    // Three points give two lines, while only the first and last get a point marker.
    for (size_t leg = 0; leg + 1 < points.size(); ++leg) {
        Transform& line = LayMarker(m_policeRoadLine, points[leg]);
        Face(line, points[leg + 1]);
        Vec3 scale = line.LocalScale();
        // A leg of 4 units with an authored scale of 1 gives 4.25; the extra length is added after
        // the stretching, so it is the same for every leg.
        scale.z = scale.z * glm::distance(points[leg], points[leg + 1]) + kOverlap;
        line.SetLocalScale(scale);
    }
}

} // namespace game
