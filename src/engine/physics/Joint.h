#pragma once

#include "engine/physics/Rigidbody.h"

namespace engine {

/// A ball joint between this object's body and another, at rest in the pose they have when it is first simulated.
class Joint final : public Component {
public:
    Ref<Rigidbody> ConnectedBody() const { return m_connectedBody; }
    Vec3 Anchor() const { return m_anchor; }
    Vec3 Limits() const { return m_limits; }

    void EnableStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    Ref<Rigidbody> m_connectedBody;
    Vec3 m_anchor;             ///< In this object's space.
    Vec3 m_limits{60, 20, 60}; ///< How many degrees it bends either way about each of this object's axes.

    AUTHORED_FIELDS(Joint, Component, m_connectedBody, m_anchor, m_limits)
};

} // namespace engine
