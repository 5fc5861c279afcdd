/*
 * Moves an object segment by segment, one step a frame, from BeginRun until the last segment's end
 * is reached or passed.
 */
#include "gameplay/developer/RoadPointRun.h"

namespace game {
namespace {

constexpr float kArrived = 0.01f;

} // namespace

void RoadPointRun::BeginRun(std::vector<Ref<Transform>> roadPoint) {
    if (roadPoint.size() < 2)
        return;
    m_roadPoint = std::move(roadPoint);
    ChangeIndex(0);
    GetTransform().SetPosition(m_startPoint);
    m_running = true;
}

void RoadPointRun::ChangeIndex(int index) {
    m_endPoint = m_roadPoint.at(index + 1)->Position();
    m_startPoint = m_roadPoint.at(index)->Position();
    m_distance = glm::distance(m_startPoint, m_endPoint);
    m_index = index;
}

void RoadPointRun::FrameStep() {
    if (!m_running)
        return;
    // Each frame goes as far as the car does in one fixed step.
    const Vec3 position =
        GetTransform().Position() + Normalized(m_endPoint - m_startPoint) * m_speed * Time::kFixedDelta;
    GetTransform().SetPosition(position);
    // An overshoot leaves the object farther from the start than the segment is long, so a step
    // that jumps past kArrived still ends the segment.
    if (glm::distance(position, m_startPoint) <= m_distance && glm::distance(position, m_endPoint) > kArrived)
        return;
    // Four points make segments 0 to 2, so the run stops at index 2.
    if (m_index == std::ssize(m_roadPoint) - 2)
        m_running = false;
    else
        ChangeIndex(m_index + 1);
}

void TransformMoveTest::FrameStep() {
    // Reading clears the flag, so each setting starts one run.
    if (std::exchange(m_start, false))
        m_obj->BeginRun(m_roadPoints);
}

} // namespace game
