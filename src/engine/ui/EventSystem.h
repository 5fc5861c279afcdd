#pragma once

#include "engine/ui/PointerEvents.h"

/// Delivers the pointer to graphics and, where there is none, to colliders.
namespace engine::EventSystem {

/// The object of the topmost graphic that takes the pointer at a screen point.
Ref<GameObject> GraphicAt(Vec2 screenPoint);
/// The same, or else the object of the nearest collider that a `PhysicsRaycaster` sees there.
Ref<GameObject> ObjectAt(Vec2 screenPoint);
/// The object that a press on `object` goes to: itself or one above it. None when nothing wants it.
Ref<GameObject> PressTarget(Ref<GameObject> object);

/// For the frame loop: sends this frame's pointer events.
void Dispatch();

} // namespace engine::EventSystem
