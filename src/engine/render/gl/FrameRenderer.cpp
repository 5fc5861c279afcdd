/*
 * Turns a frame plan into driver calls. Draw resets the counters, then draws the cameras and the
 * overlay onto the output, or onto a multisampled surface that is resolved at the end. A camera's
 * shadows come first, then plain solids, decals, outlined and airborne solids, transparent things
 * and canvases. Models inside a flat list take a detour through m_models. The passes share
 * m_stats, and the framebuffers are kept between frames.
 */
#include "engine/render/gl/FrameRenderer.h"

namespace engine::gl {
namespace {

/// `scale` takes the pixels of the view to those of the surface, which may be fewer.
void SetClip(const std::optional<Rect>& clip, Vec2 scale) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const glm::ivec2 from = glm::round(clip->min * scale);
    // Rounds both edges, not the size, so that clips that touch still touch after scaling; an
    // inside-out clip becomes empty.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max * scale)) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

glm::ivec2 Limit(glm::ivec2 size, int mostPixels) {
    // Both sides shrink alike: 2000 by 1000 with room for 500000 pixels gives scale .5, so 1000 by
    // 500.
    const float scale = std::sqrt(static_cast<float>(mostPixels) / (static_cast<float>(size.x) * size.y));
    return scale < 1 ? glm::max(glm::ivec2(Vec2(size) * scale), 1) : size;
}

} // namespace

void FrameRenderer::DrawToWindow(const FramePlan& plan) {
    const Surface window{0, plan.size};
    if (plan.quality.samples == 1) {
        Draw(plan, window);
    } else {
        // OpenGL ES resolves samples only into a surface of the same format, which the window need
        // not have, so m_finished stands between.
        const Surface finished = Framebuffer::Ensure(m_finished, plan.size).GetSurface();
        Draw(plan, finished);
        finished.CopyTo(window);
    }
}

Screenshot FrameRenderer::DrawToBitmap(const FramePlan& plan) {
    const Surface finished = Framebuffer::Ensure(m_finished, plan.size).GetSurface();
    Draw(plan, finished);
    return {finished.ReadPixels(), m_stats};
}

void FrameRenderer::Draw(const FramePlan& plan, const Surface& output) {
    m_stats = {};
    m_batchersUsed = 0;
    const Quality& quality = plan.quality;
    const bool multisampled = quality.samples > 1;
    const Surface surface =
        multisampled ? Framebuffer::Ensure(m_working, plan.size, quality.samples).GetSurface() : output;

    if (plan.cameras.empty()) {
        surface.Bind();
        Clear(FramePlan::kBlank);
    }
    for (const CameraPlan& camera : plan.cameras) {
        // Smoothing overwrites the whole output, so it needs a camera that clears its background.
        // It also borrows m_working, which is free only without multisampling.
        if (!multisampled && camera.background && camera.view.outdoors && camera.HasSolids())
            DrawSmoothed(camera, quality, surface);
        else
            DrawCamera(camera, quality, surface);
    }
    DrawInOrder(plan.overlay, surface, false);
    if (multisampled)
        surface.CopyTo(output);
}

void FrameRenderer::DrawCamera(const CameraPlan& camera, const Quality& quality, const Surface& surface) {
    BeginSolids(camera.view, camera.Solids());
    if (camera.shadows && camera.HasSolids())
        m_solids.CastShadows(quality);
    // Bound after the shadows, which may draw to another surface. Without a background, Clear
    // keeps the colours of earlier cameras.
    surface.Bind();
    Clear(camera.background);
    m_solids.DrawPlain();
    DrawInOrder(camera.decals, surface, true);
    m_solids.DrawOutlined();
    m_solids.DrawAirborne();
    DrawInOrder(camera.transparent, surface, true);
    DrawInOrder(camera.canvases, surface, true);
}

void FrameRenderer::DrawSmoothed(const CameraPlan& camera, const Quality& quality, const Surface& output) {
    const Framebuffer& scene = Framebuffer::Ensure(m_working, Limit(output.size, quality.mostScenePixels));
    DrawCamera(camera, quality, scene.GetSurface());

    output.Bind();
    for (GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    scene.ColorImage().Bind();
    m_smoothing.Use().Set("texel", 1.f / Vec2(scene.GetSurface().size));
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_stats.Count(2);
}

void FrameRenderer::DrawInOrder(const DrawList& list, const Surface& surface, bool testDepth) {
    if (list.Batches().empty())
        return;
    m_flats.Begin(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.solids.empty()) {
            SetClip(batch.clip, Vec2(surface.size) / list.GetView().size);
            m_flats.Draw(batch, testDepth);
        } else {
            DrawModels(batch, list.GetView(), surface);
        }
    }
    // A scissor left on would also limit later clears and copies.
    glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::DrawModels(const DrawList::Batch& batch, View view, const Surface& surface) {
    if (!m_models.Begin(batch, view, surface))
        return;
    // Changes only this copy; for it, Sunlight::Of gives light that turns with the viewer.
    view.outdoors = false;
    BeginSolids(view, batch.solids);
    m_solids.DrawPlain();
    m_solids.DrawOutlined();
    m_solids.DrawAirborne();
    m_models.End(batch.opacity);
    m_stats.Count(2);
}

void FrameRenderer::BeginSolids(const View& view, std::span<const Solid> solids) {
    // Growing a deque at its end leaves the other batchers where they are, so references to them
    // hold.
    if (m_batchersUsed == m_batchers.size())
        m_batchers.emplace_back();
    SolidBatcher& batcher = m_batchers[m_batchersUsed++];
    batcher.Prepare(solids);
    m_solids.Begin(view, batcher);
}

} // namespace engine::gl
