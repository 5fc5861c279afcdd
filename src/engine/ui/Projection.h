#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

/// Between the screen and the space of a UI object. `camera` is that of its canvas: none for an overlay, whose world
/// is the screen.
namespace engine {

class Camera;
class Transform;

Vec2 LocalToScreen(const Transform& node, Vec2 point, Ref<Camera> camera);
/// The smallest screen rectangle round `rect`.
Rect LocalToScreen(const Transform& node, const Rect& rect, Ref<Camera> camera);
/// Nothing when the object is edge-on, behind the camera or scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Transform& node, Vec2 screenPoint, Ref<Camera> camera);

} // namespace engine
