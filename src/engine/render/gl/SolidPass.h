#pragma once

#include "engine/render/Sunlight.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/SolidBatcher.h"

namespace engine::gl {

/// Draws opaque meshes: their shadows, their outlines and themselves.
class SolidPass {
public:
    explicit SolidPass(DrawStats& stats) : m_stats(stats) {}

    /// Starts on a view, without shadows.
    void Begin(const View& view, const SolidBatcher& solids);
    /// Fills the shadow map, which leaves it the bound surface.
    void CastShadows(const Quality& quality);
    /// What has no outline and lies behind the outlined things: ground, scenery and loads.
    void DrawPlain();
    /// An outline leaves no depth, so it shows only round the silhouette of all that has the same width.
    void DrawOutlined();
    /// Dust and the like, which an outline behind it must not show through.
    void DrawAirborne();

private:
    using Group = SolidBatcher::Group;

    void DrawBodies(const std::function<bool(const Group&)>& wanted);
    void DrawHulls(float outlineWidth);
    void UseLit(const SolidStyle& style);
    void SetView(const Program& program) const;

    DrawStats& m_stats;
    Shader m_lit{kLitShader};
    Shader m_outline{kOutlineShader};
    Shader m_shadow{kShadowShader};
    std::optional<ShadowMap> m_shadowMap;

    View m_view;
    Sunlight m_light{};
    const SolidBatcher* m_solids = nullptr;
    int m_shadowTaps = 0;
    Mat4 m_worldToShadow{1};
};

} // namespace engine::gl
