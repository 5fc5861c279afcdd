#pragma once

#include "engine/render/FramePlan.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ModelLayer.h"
#include "engine/render/gl/SolidPass.h"

#include <deque>

namespace engine::gl {

/// Carries out a frame's plan on the current context.
class FrameRenderer {
public:
    void DrawToWindow(const FramePlan& plan);
    Screenshot DrawToBitmap(const FramePlan& plan);

private:
    /// With more than one sample a pixel, `output` must be a Framebuffer.
    void Draw(const FramePlan& plan, const Surface& output);
    void DrawCamera(const CameraPlan& camera, const Quality& quality, const Surface& surface);
    void DrawSmoothed(const CameraPlan& camera, const Quality& quality, const Surface& output);
    void DrawInOrder(const DrawList& list, const Surface& surface, bool testDepth);
    /// A model in a screen covers what came before it, and does not show through what comes after.
    void DrawModels(const DrawList::Batch& batch, View view, const Surface& surface);
    void BeginSolids(const View& view, std::span<const Solid> solids);

    DrawStats m_stats;
    SolidPass m_solids{m_stats};
    FlatPass m_flats{m_stats};
    ModelLayer m_models;
    Shader m_smoothing{kSmoothingShader};
    VertexArrayHandle m_noVertices;
    std::optional<Framebuffer> m_working;
    std::optional<Framebuffer> m_finished;
    /// One for each set of solids in a frame, so that each finds what it merged in the last.
    std::deque<SolidBatcher> m_batchers;
    size_t m_batchersUsed = 0;
};

} // namespace engine::gl
