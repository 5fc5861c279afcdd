#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace engine {

class GameObject;
class Transform;
struct ComponentType;

/// One behaviour of a scene object. It needs a default constructor, which must not touch the scene: authored fields
/// are set after it and before `CreationStep`. Include "engine/scene/GameObject.h" to use one.
class Component : public Object {
public:
    /// The name of its object.
    const std::string& Name() const override;
    GameObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *m_type; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between its `EnableStep` and its `DisableStep`.
    bool IsActiveAndEnabled() const { return m_running; }

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs `routine` at once up to its first wait. It dies with this component.
    RoutineHandle StartRoutine(Routine routine);

    /// Once, when the object first becomes active, even if this component is disabled. The components of one scene
    /// or copy all have theirs before the first `EnableStep`.
    virtual void CreationStep() {}
    virtual void EnableStep() {}
    /// Once, before the first of the three steps below.
    virtual void FirstFrameStep() {}
    virtual void FixedStep() {}
    virtual void FrameStep() {}
    virtual void LateStep() {}
    virtual void DisableStep() {}
    /// Only after a `CreationStep`. Whatever is destroyed together with this component is still present.
    virtual void DestructionStep() {}

    virtual void PauseNotice(bool /*paused*/) {}
    virtual void FocusNotice(bool /*focused*/) {}
    virtual void QuitNotice() {}
    /// This object or one above it was given another parent, place among its siblings or layer.
    virtual void HierarchyNotice() {}

    /// Called when a scene or template has been loaded, with all its fields set. Throw a `ContentError` for a
    /// combination that cannot work: the baker reports it with file and line.
    virtual void Validate() const {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* m_owner = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_listed = false;
    bool m_started = false;
    bool m_dying = false;

    AUTHORED_FIELDS(Component, void, m_enabled)
};

} // namespace engine
