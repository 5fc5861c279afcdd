#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ERenderMode {
    Overlay, ///< Over everything that cameras draw.
    Camera,  ///< Filling the view of its camera, in front of it.
    World,   ///< Wherever its object is, at the size of its rectangle.
};
BOOST_DESCRIBE_ENUM(ERenderMode, Overlay, Camera, World)

/// The root of a hierarchy of graphics, which are drawn in hierarchy order. On screen it is scaled so that its
/// reference size just fits, and is wider or taller than that where the screen is. A canvas inside another one
/// is simply part of it.
class Canvas final : public LayoutDriver {
public:
    /// The active outermost canvases, in drawing order.
    static std::vector<Ref<Canvas>> Roots();
    /// The outermost canvas round an object, if any.
    static Ref<Canvas> RootOf(const GameObject& object);
    /// The camera through which an object's canvas is seen; none for an overlay.
    static Ref<Camera> CameraOf(const GameObject& object);

    /// `Camera` without a camera counts as `Overlay`.
    ERenderMode RenderMode() const;
    /// None for an overlay; the main camera for a canvas in the world that names no other.
    Ref<Camera> WorldCamera() const;
    int SortingOrder() const { return m_sortingOrder; }
    /// Screen pixels for each unit of a canvas on screen.
    float ScaleFactor() const;
    RectTransform& GetRectTransform() const { return RectTransform::Of(Owner()); }

    void CreationStep() override { LayoutStep(); }
    void EnableStep() override;
    void DisableStep() override;
    void LayoutStep() override;

private:
    bool IsRoot() const { return RootOf(Owner()) == this; }
    void Pose(Vec3 position, Quat rotation, float scale);

    ERenderMode m_renderMode = ERenderMode::Overlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 10;
    int m_sortingOrder = 0;
    Vec2 m_referenceSize{1080, 1920};

    Mat4 m_pose{0};
    uint32_t m_posedVersion = 0;

    AUTHORED_FIELDS(Canvas, LayoutDriver, m_renderMode, m_camera, m_planeDistance, m_sortingOrder, m_referenceSize)
};

} // namespace engine
