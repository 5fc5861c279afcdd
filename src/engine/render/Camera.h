#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Looks along its object's +Z and draws what it sees over the whole screen, or into its target.
class Camera final : public Component {
public:
    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras in the order they draw: by rising depth.
    static std::vector<Ref<Camera>> All();

    bool Orthographic() const { return m_orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Degrees from the bottom to the top of a perspective view.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClip() const { return m_nearClip; }
    float FarClip() const { return m_farClip; }
    float Depth() const { return m_depth; }
    LayerMask CullingMask() const { return m_cullingMask; }
    bool Sees(int layer) const { return m_cullingMask.Has(layer); }
    /// Without one, it draws over the picture of the cameras before it.
    const std::optional<Color>& Background() const { return m_background; }

    /// With a target, the camera takes that texture's size and leaves the screen alone.
    Ref<Texture> Target() const { return m_target; }
    void SetTarget(Ref<Texture> target) { m_target = target; }
    /// Replaces the target's pixels with what the camera sees now. Throws when the machine cannot draw.
    void Render();

    Vec2 PixelSize() const;
    View GetView() const;
    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    void EnableStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    /// Half the width and height of what is seen at a distance.
    Vec2 HalfExtents(float distance) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 30;
    float m_nearClip = 1;
    float m_farClip = 300;
    float m_depth = 0;
    LayerMask m_cullingMask;
    std::optional<Color> m_background;
    /// Sun, shadows and haze rather than a studio's light. Unless it says, a perspective camera is outdoors.
    std::optional<bool> m_outdoors;
    Ref<Texture> m_target;

    AUTHORED_FIELDS(Camera, Component, m_orthographic, m_orthographicSize, m_fieldOfView, m_nearClip, m_farClip,
                    m_depth, m_cullingMask, m_background, m_outdoors)
};

} // namespace engine
