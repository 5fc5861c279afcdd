/*
 * Hands out a route point, testing the length before the index, which wraps round on an empty
 * route.
 */
#include "gameplay/car/RoadPoint.h"

#include "foundation/logging/Debugger.h"

namespace game {

Ref<RoadPoint> RoadPointController::PointOfUsableRoute(size_t index) const {
    if (m_roadPoints.size() >= kFewestPoints)
        return m_roadPoints[index];
    Debugger::LogError("路径点数量少于3!!当前路径点数量:{0}", m_roadPoints.size());
    return {};
}

} // namespace game
