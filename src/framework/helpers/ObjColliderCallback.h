#pragma once

#include "engine/physics/Contacts.h"
#include "framework/helpers/Callbacks.h"

namespace game {

/// Passes the contacts that begin on its own object to an action, whose owner may sit anywhere.
class ObjColliderCallback : public engine::Component, public engine::IContactListener {
public:
    using Action = std::function<void(const engine::Collision&)>;

    void Init(Action action) { m_collisionCallBack = std::move(action); }
    void OnCollisionEnter(const engine::Collision& collision) override { CallIfSet(m_collisionCallBack, collision); }

    Action m_collisionCallBack;
};

} // namespace game
