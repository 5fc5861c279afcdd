#pragma once

#include "framework/IInitSelf.h"
#include "ui/popups/UIBase.h"

namespace game {

/// A rig for a scene that is panned by dragging and zoomed by pinching: a pivot that slides over the ground, and a
/// camera below it in the hierarchy that looks at it. Input moves their targets, which they follow from `InitSelf` on.
class SceneCamera final : public UIBase, public IInitSelf {
public:
    /// Only the first call counts.
    void InitSelf() override;
    /// In screen units. The ground follows the finger.
    void OnDragMove(Vec2 delta);
    /// The change of the distance between two fingers.
    void OnTwoMouseMove(float distanceDelta);
    /// Whether it moved in this frame.
    bool IsMoving() const { return m_isMoving; }

    void LateStep() override;

private:
    void Approach(Transform& part, Vec3 target, float share);

    Ref<Transform> m_cameraParent;
    Ref<Transform> m_camera;
    bool m_isInit = false;
    bool m_isMoving = false;

    float m_cameraParentDownSpeed = 0.1f; ///< The share of the remaining way that is covered each frame.
    Vec3 m_cameraParentTargetPosition;
    float m_maxDragDeltaSpeed = 50;
    float m_moveSpeed = 1;
    Vec2 m_moveRangeMin{-100, -100}; ///< Of the pivot's x and z.
    Vec2 m_moveRangeMax{100, 100};

    float m_cameraDownSpeed = 0.1f;
    Vec3 m_cameraTargetPosition;
    float m_mouseScrollWheel = 1;       ///< Not used yet.
    float m_mobileMouseScrollWheel = 1; ///< Distance for each unit of pinch.
    float m_targetZDistance = 0;
    Vec2 m_zLimit{10, 100}; ///< The least and the greatest distance.

    AUTHORED_FIELDS(SceneCamera, UIBase, m_cameraParent, m_camera, m_cameraParentDownSpeed, m_maxDragDeltaSpeed,
                    m_moveSpeed, m_moveRangeMin, m_moveRangeMax, m_cameraDownSpeed, m_mouseScrollWheel,
                    m_mobileMouseScrollWheel, m_zLimit)
};

} // namespace game
