/*
 * Draws frames for the window or into bitmaps. Each capture builds a FramePlan with the stored
 * painter and gives it to CurrentRenderer, which prefers the window's renderer and otherwise makes
 * one with a context of its own. DrawToWindow works only between Attach and Detach.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/render/gl/HeadlessContext.h"

#include <malloc.h>

namespace engine {

Quality Quality::Cheap() {
    return {.shadowMapSize = 1024, .softShadows = false, .samples = 1, .mostScenePixels = 600 * 1066};
}

namespace Graphics {
namespace {

CanvasPainter& Painter() {
    static CanvasPainter painter;
    return painter;
}

std::optional<gl::FrameRenderer>& WindowRenderer() {
    static std::optional<gl::FrameRenderer> renderer;
    return renderer;
}

/// A software driver allocates and frees megabytes in every frame. Handing them back to the system each time costs
/// a fifth of an ordinary frame and half of a crowded one.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // Up to 256 MiB of free heap stays with the process, and blocks below 32 MiB come from that
    // heap, not from mappings that go back when freed.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

gl::FrameRenderer& CurrentRenderer() {
    if (WindowRenderer())
        return *WindowRenderer();
    // The context comes first because the renderer needs it; statics die in reverse order, so it
    // also outlives the renderer.
    static const gl::HeadlessContext context;
    static gl::FrameRenderer headless;
    KeepFreedMemory();
    return headless;
}

bool IsSoftwareDriver() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A string_view must not be made from null, which glGetString returns on an error.
    const std::string_view name = text ? text : "";
    constexpr std::string_view kMarks[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
    return std::ranges::any_of(kMarks, [&](std::string_view mark) { return name.find(mark) != name.npos; });
}

} // namespace

void SetCanvasPainter(CanvasPainter painter) {
    Painter() = std::move(painter);
}

Screenshot Capture(const Quality& quality) {
    return CurrentRenderer().DrawToBitmap(FramePlan::OfScreen(quality, Painter()));
}

Screenshot Capture(const Camera& camera) {
    return CurrentRenderer().DrawToBitmap(FramePlan::OfCamera(camera, Painter()));
}

void Attach() {
    WindowRenderer().emplace();
    KeepFreedMemory();
}

void DrawToWindow() {
    const Quality quality = IsSoftwareDriver() ? Quality::Cheap() : Quality();
    WindowRenderer().value().DrawToWindow(FramePlan::OfScreen(quality, Painter()));
}

void Detach() {
    WindowRenderer().reset();
}

} // namespace Graphics

} // namespace engine
