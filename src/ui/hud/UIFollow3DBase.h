#pragma once

#include "engine/ui/Canvas.h"
#include "framework/events/SysEventData.h"

namespace game {

/// Puts `element` over the place where `camera` sees a point of the world. Its parent must share the canvas's middle.
void PlaceOverWorldPoint(RectTransform& element, const Canvas& canvas, const Camera& camera, Vec3 point);

/// The smallest rectangle in the space of `space` round `node` and those of its children that show.
Rect AcrossAllOf(const Transform& space, const Transform& node);

/// An element of the HUD that stays over a point or an object of the world.
class UIFollow3DBase : public Component {
public:
    /// Ignores a target that is missing.
    void SetTf(Ref<Transform> tf);
    void Set3DPosition(Vec3 pos);

    void EnableStep() override;
    void DisableStep() override { DetachListeners(GetUIEventMap()); }
    void LateStep() override { Follow(); }

    /// Round all of it that shows, in the space of its canvas.
    Rect Drawn() const;
    /// What it hides of what lies under it, in the space of its canvas: the part kept whole, with the room it moves
    /// in as it is played where it can turn over.
    Rect Covers() const;

protected:
    virtual EventMap GetUIEventMap() { return {}; }
    /// Moves the follower, once it is over its point, before it is kept whole.
    virtual void Arrange() {}

private:
    void Follow();
    void Place(Ref<Camera> camera, Vec3 point);
    void KeepWhole();
    void TurnOver();

    Ref<Canvas> m_canvas;
    Ref<RectTransform> m_rt;
    Vec3 m_3dPosition;
    Vec3 m_signHeightOffset; ///< Raises a fixed point, but not a target.
    Ref<Transform> m_targetTf;
    /// What is drawn beside the point, with all it holds, is kept whole on the canvas while the point is well in sight.
    /// Near a side of the canvas it slides along, by as little as keeps it whole, for as long as it still spans
    /// `m_stem`, or the point itself when there is no stem. One that must not leave the point, as a finger's tip, turns
    /// round its pivot instead when it is cut and that cuts less of it. A follower with a canvas group then fades out
    /// as its point leaves, or goes under the HUD, so that nothing it says is seen cut in half or hidden.
    Ref<RectTransform> m_keepWhole;
    Ref<RectTransform> m_stem;
    bool m_turnRound = false;
    /// Turned upside down, round the point, when that hides less of the part: as a hand that points from below near
    /// the bottom of the screen or the crew's panel. It turns back once the way it was made is whole again.
    Ref<RectTransform> m_turnOver;
    bool m_turnedOver = false;
    std::optional<float> m_keepWholeX; ///< Where it was put, unmoved.

    AUTHORED_FIELDS(UIFollow3DBase, Component, m_signHeightOffset, m_keepWhole, m_stem, m_turnRound, m_turnOver)
};

} // namespace game
