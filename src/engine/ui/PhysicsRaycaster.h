#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// On a camera: lets the pointer reach the colliders in its view.
class PhysicsRaycaster final : public Component {
public:
    LayerMask EventMask() const { return m_eventMask; }

    /// The object of the nearest collider under a screen point.
    Ref<GameObject> Raycast(Vec2 screenPoint) const;

private:
    LayerMask m_eventMask;

    AUTHORED_FIELDS(PhysicsRaycaster, Component, m_eventMask)
};

} // namespace engine
