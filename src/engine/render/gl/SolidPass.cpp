/*
 * Draws the prepared groups of a SolidBatcher in passes that share the view, light and shadow
 * state set by Begin. CastShadows is optional and comes after Begin, which turns shadows off; it
 * binds its own surface, so the target must be bound again before the other passes. Plain things
 * go before outlined ones, because hulls write no depth and a body drawn later behind them would
 * paint over the ink.
 */
#include "engine/render/gl/SolidPass.h"

namespace engine::gl {
namespace {

constexpr int kShadowUnit = 1;
/// Outline widths are pixels of a screen this high.
constexpr float kDesignHeight = 1920;
/// A model in a screen is seen large, and among icons that are inked about this boldly.
constexpr float kThinnestStudioOutline = 5;

void SetState(GLenum hiddenSide, bool writeDepth) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(hiddenSide);
    glDepthMask(writeDepth);
}

bool IsAirborne(const SolidBatcher::Group& group) {
    return group.style.outlineWidth == 0 && !group.still && !group.style.castsShadow;
}

} // namespace

void SolidPass::Begin(const View& view, const SolidBatcher& solids) {
    m_view = view;
    m_light = Sunlight::Of(view);
    m_solids = &solids;
    m_shadowTaps = 0;
}

void SolidPass::CastShadows(const Quality& quality) {
    if (!m_shadowMap || m_shadowMap->Size() != quality.shadowMapSize)
        m_shadowMap.emplace(quality.shadowMapSize);
    m_shadowTaps = quality.softShadows ? 4 : 1;
    m_worldToShadow = m_light.ShadowProjection(m_view, quality.shadowMapSize);

    m_shadowMap->GetSurface().Bind();
    // The depth mask also governs glClear, so it has to be on before the clear.
    SetState(GL_BACK, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves the stored depth away from the light, so that lit faces are less prone to shadow
    // themselves.
    glPolygonOffset(2, 2);
    m_shadow.Use().Set("worldToClip", m_worldToShadow);
    for (const Group& group : m_solids->Groups())
        if (group.style.castsShadow)
            m_solids->Draw(group, m_stats);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // The map keeps a unit to itself, and unit 0 becomes active again so that later binds do not
    // replace it.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    m_shadowMap->DepthImage().Bind();
    glActiveTexture(GL_TEXTURE0);
}

void SolidPass::DrawPlain() {
    DrawBodies([](const Group& group) { return group.style.outlineWidth == 0 && !IsAirborne(group); });
}

void SolidPass::DrawAirborne() {
    DrawBodies(IsAirborne);
}

void SolidPass::DrawOutlined() {
    // Groups come sorted by width, so 6, 6, 3, 0 gives two rounds, one for 6 and one for 3. All
    // hulls of a width precede its bodies, which then cover the ink inside the silhouette.
    float done = 0;
    for (const Group& group : m_solids->Groups()) {
        const float width = group.style.outlineWidth;
        if (width == 0 || width == done)
            continue;
        DrawHulls(width);
        DrawBodies([&](const Group& other) { return other.style.outlineWidth == width; });
        done = width;
    }
}

void SolidPass::DrawBodies(const std::function<bool(const Group&)>& wanted) {
    SetState(GL_BACK, true);
    for (const Group& group : m_solids->Groups()) {
        if (!wanted(group))
            continue;
        UseLit(group.style);
        m_solids->Draw(group, m_stats);
    }
}

void SolidPass::DrawHulls(float outlineWidth) {
    SetState(GL_FRONT, false);
    const Program& program = m_outline.Use();
    SetView(program);
    // Scales the view to a height of 1920 and halves it: 1080 by 2400 becomes 432 by 960.
    program.Set("halfScreen", m_view.size * (kDesignHeight / 2 / m_view.size.y));
    program.Set("pixelSize", 2 / (kDesignHeight * m_view.projection[1][1]));
    program.Set("width", m_view.outdoors ? outlineWidth : std::max(outlineWidth, kThinnestStudioOutline));
    for (const Group& group : m_solids->Groups()) {
        if (group.style.outlineWidth != outlineWidth)
            continue;
        const Color32 ink = group.style.outlineColor;
        program.Set("ink", Vec3(ink.r, ink.g, ink.b) / 255.f);
        m_solids->Draw(group, m_stats);
    }
}

void SolidPass::UseLit(const SolidStyle& style) {
    const bool textured = static_cast<bool>(style.texture);
    const Program& program =
        m_lit.Use({{"SHADOW_TAPS", m_shadowTaps}, {"OUTDOORS", m_view.outdoors}, {"TEXTURED", textured}});
    SetView(program);
    program.Set("sun", m_light.sun);
    program.Set("fill", m_light.fill);
    program.Set("materialColor", Vec3(style.color.ToVec4()));
    program.Set("saturation", style.saturation);
    if (textured)
        Image::Bind(*style.texture);
    if (m_shadowTaps > 0) {
        const float texel = 1.f / m_shadowMap->Size();
        program.Set("shadowMap", kShadowUnit);
        program.Set("worldToShadow", m_worldToShadow);
        program.Set("shadowTexel", texel);
        // The offset grows with the texel: a map of 2048 gives .03 + 80 / 2048, about .069, and
        // one of 1024 about .108.
        program.Set("shadowOffset", .03f + 80 * texel);
    }
}

void SolidPass::SetView(const Program& program) const {
    program.Set("worldToClip", m_view.WorldToClip());
    // With w at 0, the shaders' eye.xyz - world * eye.w leaves the direction alone, the same for
    // every point, as a parallel view needs.
    program.Set("eye", m_view.Orthographic() ? Vec4(m_view.Rotation() * Vec3(0, 0, -1), 0) : Vec4(m_view.Eye(), 1));
}

} // namespace engine::gl
