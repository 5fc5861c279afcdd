#pragma once

#include "engine/ui/Canvas.h"
#include "framework/events/SysEventData.h"

namespace game {

/// Puts `element` over the place where `camera` sees a point of the world. Its parent must share the canvas's middle.
void PlaceOverWorldPoint(RectTransform& element, const Canvas& canvas, const Camera& camera, Vec3 point);

/// An element of the HUD that stays over a point or an object of the world.
class UIFollow3DBase : public Component {
public:
    /// Ignores a target that is missing.
    void SetTf(Ref<Transform> tf);
    void Set3DPosition(Vec3 pos);

    void EnableStep() override;
    void DisableStep() override { DetachListeners(GetUIEventMap()); }
    void LateStep() override { Follow(); }

protected:
    virtual EventMap GetUIEventMap() { return {}; }

private:
    void Follow();
    void Place(Ref<Camera> camera, Vec3 point);

    Ref<Canvas> m_canvas;
    Ref<RectTransform> m_rt;
    Vec3 m_3dPosition;
    Vec3 m_signHeightOffset; ///< Raises a fixed point, but not a target.
    Ref<Transform> m_targetTf;

    AUTHORED_FIELDS(UIFollow3DBase, Component, m_signHeightOffset)
};

} // namespace game
