/*
 * Draws the models of one batch on a side sheet at twice the resolution, then lays the shrunken
 * picture over the surface as one blended quad. Begin finds the area in sight, points the driver
 * at the sheet and clears it; the caller draws; End puts the result in place. End may follow only
 * a Begin that returned true, as it relies on the area and sheet set there.
 */
#include "engine/render/gl/ModelLayer.h"

namespace engine::gl {
namespace {

/// With two, the texture filter averages exactly the four pixels that make one of the screen's.
constexpr int kFineness = 2;
constexpr int kGrowthStep = 256;
/// Room for the widest outline, as a share of the screen's height.
constexpr float kMargin = .008f;

/// In the view's pixels.
Rect AreaOf(const DrawList::Batch& batch, const View& view) {
    const Rect screen{Vec2(), view.size};
    const Rect allowed = batch.clip.value_or(screen).Intersection(screen);
    const Mat4 worldToClip = view.WorldToClip();
    Bounds seen;
    for (const Solid& solid : batch.solids) {
        const Bounds& box = solid.mesh->LocalBounds();
        const Mat4 toClip = worldToClip * solid.toWorld;
        for (int corner = 0; corner < 8 && !box.IsEmpty(); ++corner) {
            const Vec4 clip =
                toClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
            // A corner level with or behind the eye has no usable screen position, so the whole
            // allowed area is taken.
            if (!(clip.w > 0))
                return allowed;
            seen.Add(Vec3((Vec2(clip) / clip.w + 1.f) / 2.f * view.size, 0));
        }
    }
    const float margin = kMargin * view.size.y;
    return allowed.Intersection({Vec2(seen.min) - margin, Vec2(seen.max) + margin});
}

} // namespace

bool ModelLayer::Begin(const DrawList::Batch& batch, const View& view, const Surface& surface) {
    const Rect area = AreaOf(batch, view);
    if (area.IsEmpty())
        return false;
    const Vec2 scale = Vec2(surface.size) / view.size;
    m_surface = surface;
    m_from = glm::round(area.min * scale);
    m_size = glm::max(glm::ivec2(glm::round(area.max * scale)) - m_from, 1);

    const glm::ivec2 used = m_size * kFineness;
    // Rounds up to whole steps, so that small changes reuse the sheet: 300 becomes 512.
    const glm::ivec2 needed = (used + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
    Framebuffer::Ensure(m_sheet, m_sheet ? glm::max(m_sheet->GetSurface().size, needed) : needed).GetSurface().Bind();
    // Shifts the whole view so that the area starts at the sheet's corner: for an area from pixel
    // 100, the viewport begins at -200.
    glViewport(-m_from.x * kFineness, -m_from.y * kFineness, surface.size.x * kFineness, surface.size.y * kFineness);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, used.x, used.y);
    Clear(Color{0, 0, 0, 0});
    return true;
}

void ModelLayer::End(float opacity) {
    m_surface.Bind();
    glViewport(m_from.x, m_from.y, m_size.x, m_size.y);
    for (GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_sheet->ColorImage().Bind();
    const Program& program = m_shader.Use();
    program.Set("used", Vec2(m_size * kFineness) / Vec2(m_sheet->GetSurface().size));
    program.Set("opacity", opacity);
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Sets the viewport back to the full surface for the next batch.
    m_surface.Bind();
}

} // namespace engine::gl
