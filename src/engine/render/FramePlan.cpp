#include "engine/render/FramePlan.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sunlight.h"

#include <unordered_set>

namespace engine {
namespace {

using Claimed = std::unordered_set<Ref<Renderer>>;

void Paint(const Graphics::CanvasPainter& painter, const Camera* camera, DrawList& list, Claimed& claimed) {
    if (painter)
        Guarded([&] { painter(camera, list); });
    claimed.insert(list.Models().begin(), list.Models().end());
}

void CollectRenderers(CameraPlan& plan, const Claimed& claimed) {
    const Camera& camera = *plan.camera;
    const Frustum frustum(plan.view.WorldToClip());
    const Sunlight light = Sunlight::Of(plan.view);
    std::vector<std::pair<float, Ref<Renderer>>> byDistance;
    for (const Ref<Renderer>& renderer : Renderer::All()) {
        if (!camera.Sees(renderer->Owner().Layer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds, plan.shadows ? light.ShadowReach(bounds) : Vec3()) || claimed.contains(renderer))
            continue;
        if (const ESurface surface = renderer->Surface(); surface == ESurface::Transparent)
            byDistance.emplace_back((plan.view.worldToView * Vec4(bounds.Center(), 1)).z, renderer);
        else
            renderer->Draw(surface == ESurface::Opaque ? plan.opaque : plan.decals);
    }
    std::ranges::stable_sort(byDistance, std::greater(), [](const auto& entry) { return entry.first; });
    for (const auto& [distance, renderer] : byDistance)
        renderer->Draw(plan.transparent);
}

// Canvases come first, because they claim the models inside them.
void Fill(FramePlan& plan, const Graphics::CanvasPainter& painter, Claimed claimed) {
    if (!plan.cameras.empty() && !plan.cameras.front().background)
        plan.cameras.front().background = FramePlan::kBlank;
    for (CameraPlan& camera : plan.cameras)
        Paint(painter, camera.camera.Get(), camera.canvases, claimed);
    for (CameraPlan& camera : plan.cameras)
        CollectRenderers(camera, claimed);
}

} // namespace

CameraPlan::CameraPlan(const Camera& camera, const Quality& quality)
    : camera(camera), view(camera.GetView()), background(camera.Background()),
      shadows(view.outdoors && quality.shadowMapSize > 0) {}

std::span<const Solid> CameraPlan::Solids() const {
    return opaque.Batches().empty() ? std::span<const Solid>() : opaque.Batches().front().solids;
}

FramePlan FramePlan::OfScreen(const Quality& quality, const Graphics::CanvasPainter& painter) {
    FramePlan plan{Screen::Size(), quality};
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->Target())
            plan.cameras.emplace_back(*camera, quality);
    }
    Claimed claimed;
    Paint(painter, nullptr, plan.overlay, claimed);
    Fill(plan, painter, std::move(claimed));
    return plan;
}

FramePlan FramePlan::OfCamera(const Camera& camera, const Graphics::CanvasPainter& painter) {
    FramePlan plan{camera.PixelSize()};
    plan.cameras.emplace_back(camera, plan.quality);
    Fill(plan, painter, {});
    return plan;
}

} // namespace engine
