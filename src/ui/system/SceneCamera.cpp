/*
 * Moves a camera rig smoothly: input only shifts two target positions, and `LateStep` brings the
 * pivot and the camera closer to them frame by frame. `InitSelf` has to come first, because it
 * takes the targets from the current positions and `LateStep` does nothing before it.
 */
#include "ui/system/SceneCamera.h"

namespace game {
namespace {

/// Covering a share of the way never arrives, so the last bit is taken in one step.
constexpr float kArrived = 0.001f;

} // namespace

void SceneCamera::InitSelf() {
    if (std::exchange(m_isInit, true))
        return;
    m_cameraParentTargetPosition = m_cameraParent->LocalPosition();
    m_cameraTargetPosition = m_camera->LocalPosition();
    m_targetZDistance = glm::distance(m_cameraParentTargetPosition, m_cameraTargetPosition);
}

void SceneCamera::OnDragMove(Vec2 delta) {
    // The limit holds for each axis on its own: with the default of 50, a delta of (80, -10) gives
    // a drag of (-50, 10).
    const Vec2 drag = -glm::clamp(delta, -m_maxDragDeltaSpeed, m_maxDragDeltaSpeed);
    // Only the camera's yaw turns the drag, so the pivot keeps its height however steeply the
    // camera looks down.
    const Vec3 heading = FromEuler({0, m_camera->LocalEulerAngles().y, 0}) * Vec3(drag.x, 0, drag.y);
    Vec3& target = m_cameraParentTargetPosition;
    target += heading * m_moveSpeed * Time::Delta();
    target.x = glm::clamp(target.x, m_moveRangeMin.x, m_moveRangeMax.x);
    target.z = glm::clamp(target.z, m_moveRangeMin.y, m_moveRangeMax.y);
}

void SceneCamera::OnTwoMouseMove(float distanceDelta) {
    if (distanceDelta == 0)
        return;
    // With the default limits, a distance of 95 and a pinch of 10 stop at 100, not 105.
    m_targetZDistance =
        glm::clamp(m_targetZDistance + m_mobileMouseScrollWheel * distanceDelta, m_zLimit.x, m_zLimit.y);
    m_cameraTargetPosition = kUp * m_cameraParent->LocalPosition().y - m_camera->Forward() * m_targetZDistance;
}

void SceneCamera::LateStep() {
    m_isMoving = false;
    if (!m_isInit || !m_cameraParent || !m_camera)
        return;
    Approach(*m_cameraParent, m_cameraParentTargetPosition, m_cameraParentDownSpeed);
    Approach(*m_camera, m_cameraTargetPosition, m_cameraDownSpeed);
}

// With a share of 0.1, a part 10 units away is 9 away after one frame and 8.1 after two. Landing
// exactly on the target is what lets the equality test end the movement.
void SceneCamera::Approach(Transform& part, Vec3 target, float share) {
    const Vec3 position = part.LocalPosition();
    if (position == target)
        return;
    part.SetLocalPosition(glm::distance(position, target) < kArrived ? target : Lerp(position, target, share));
    m_isMoving = true;
}

} // namespace game
