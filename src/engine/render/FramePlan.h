#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace engine {

/// What one camera draws, in the order of its lists.
struct CameraPlan {
    CameraPlan(const Camera& camera, const Quality& quality);

    std::span<const Solid> Solids() const;
    bool HasSolids() const { return !Solids().empty(); }

    Ref<const Camera> camera;
    View view;
    std::optional<Color> background;
    bool shadows;
    DrawList opaque{view};
    DrawList decals{view};
    DrawList transparent{view};
    DrawList canvases{view};
};

/// All that a frame shows, culled and sorted. Making one needs no graphics driver.
struct FramePlan {
    /// What shows where no camera has a background.
    static constexpr Color kBlank = Color::Rgb(0x2A2748);

    static FramePlan OfScreen(const Quality& quality, const Graphics::CanvasPainter& painter);
    static FramePlan OfCamera(const Camera& camera, const Graphics::CanvasPainter& painter);

    glm::ivec2 size;
    Quality quality;
    std::vector<CameraPlan> cameras;
    DrawList overlay{View::Overlay(size)};
};

} // namespace engine
