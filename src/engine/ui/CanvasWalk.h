#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

class DrawList;

/// What the objects above a UI object, and its own groups, masks and controls, do to it.
struct UiContext {
    Ref<Camera> camera;
    Color tint;
    std::optional<Rect> clip; ///< In screen pixels.
    bool takesPointer = true;
    /// The squeeze of pressed buttons, in world space. It shows, but moves nothing.
    Mat4 squeeze{1};
};

/// The object's `T`, if it has one that is switched on.
template <class T>
T* FindRunning(const GameObject& object) {
    T* component = object.FindComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

using UiVisitor = std::function<void(GameObject&, const UiContext&)>;

/// Visits the active objects of a canvas in drawing order. `visit` must not change the hierarchy.
void WalkCanvas(const Canvas& canvas, const UiVisitor& visit);

/// Draws the canvases that `camera` sees, or without one the overlays.
void PaintCanvases(const Camera* camera, DrawList& list);

} // namespace engine
