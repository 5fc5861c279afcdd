#include "engine/render/gl/FrameRenderer.h"

namespace engine::gl {
namespace {

void Clear(const std::optional<Color>& color) {
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const glm::ivec2 from = glm::round(clip->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

glm::ivec2 Limit(glm::ivec2 size, int mostPixels) {
    const float scale = std::sqrt(static_cast<float>(mostPixels) / (static_cast<float>(size.x) * size.y));
    return scale < 1 ? glm::max(glm::ivec2(Vec2(size) * scale), 1) : size;
}

} // namespace

void FrameRenderer::DrawToWindow(const FramePlan& plan) {
    const Surface window{0, plan.size};
    if (plan.quality.samples == 1) {
        Draw(plan, window);
    } else {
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
        if (!multisampled && camera.background && camera.view.outdoors && camera.HasSolids())
            DrawSmoothed(camera, quality, surface);
        else
            DrawCamera(camera, quality, surface);
    }
    DrawInOrder(plan.overlay, false);
    if (multisampled)
        surface.CopyTo(output);
}

void FrameRenderer::DrawCamera(const CameraPlan& camera, const Quality& quality, const Surface& surface) {
    BeginSolids(camera.view, camera.Solids());
    if (camera.shadows && camera.HasSolids())
        m_solids.CastShadows(quality);
    surface.Bind();
    Clear(camera.background);
    m_solids.DrawPlain();
    DrawInOrder(camera.decals, true);
    m_solids.DrawOutlined();
    m_solids.DrawAirborne();
    DrawInOrder(camera.transparent, true);
    DrawInOrder(camera.canvases, true);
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

void FrameRenderer::DrawInOrder(const DrawList& list, bool testDepth) {
    if (list.Batches().empty())
        return;
    m_flats.Begin(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        SetClip(batch.clip);
        if (batch.solids.empty()) {
            m_flats.Draw(batch, testDepth);
            continue;
        }
        // A model in a screen covers what came before it, and must not show through what comes after.
        testDepth = false;
        Clear(std::nullopt);
        View studio = list.GetView();
        studio.outdoors = false;
        BeginSolids(studio, batch.solids);
        m_solids.DrawPlain();
        m_solids.DrawOutlined();
        m_solids.DrawAirborne();
    }
    SetClip(std::nullopt);
}

void FrameRenderer::BeginSolids(const View& view, std::span<const Solid> solids) {
    if (m_batchersUsed == m_batchers.size())
        m_batchers.emplace_back();
    SolidBatcher& batcher = m_batchers[m_batchersUsed++];
    batcher.Prepare(solids);
    m_solids.Begin(view, batcher);
}

} // namespace engine::gl
