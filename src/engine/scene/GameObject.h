#pragma once

#include "engine/core/Settings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A named node of a scene with its components. A template is one too, but belongs to no loaded scene and is
/// never active.
class GameObject final : public Object {
public:
    /// A new active object: the last child of `parent`, or a root of the active scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});
    /// The first active object of that name in the loaded scenes.
    static Ref<GameObject> Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// "Root/Child/Name", for messages.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return *m_transform; }
    Scene& GetScene() const { return *m_scene; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    /// Lets `setUp` fill the new component's fields before its `CreationStep`.
    template <class T, std::invocable<T&> F>
    Ref<T> AddComponent(F&& setUp) {
        T& component = static_cast<T&>(Attach(ComponentTypeOf<T>()));
        setUp(component);
        Awaken(component);
        return component;
    }
    Component& AddComponent(const ComponentType& type);

    /// The first component that is a `T`, which may be an interface. Null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Calls `visit(T&)` for each component that is a `T`, which may be an interface. `visit` may change anything.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        for (const Ref<Component>& component : GetComponents<Component>()) {
            if (T* match = dynamic_cast<T*>(component.Get()))
                visit(*match);
        }
    }

    /// These two look at this object first, then depth first. Inactive objects below it are passed over.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Search(includeInactive, [&](GameObject& object) { return (found = object.FindComponent<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Search(includeInactive, [&](GameObject& object) { return object.Collect(found), false; });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* node = m_transform; node; node = node->m_parent) {
            if (T* found = node->Owner().FindComponent<T>())
                return found;
        }
        return {};
    }

    /// Walks this object and those below it until `stop` returns true. `stop` must not change the hierarchy.
    bool Search(bool includeInactive, const std::function<bool(GameObject&)>& stop) const;

private:
    friend class Lifecycle;
    friend class Transform;

    GameObject(std::string name, Scene& scene);

    Component& Attach(const ComponentType& type);
    void Awaken(Component& component);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    Scene* m_scene;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
};

/// Copies a template or a live object with everything below it, keeping its name and local pose. Authored fields are
/// copied, and references among them that point into the original point into the copy.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent = {});
/// The same, at a pose in the world.
Ref<GameObject> Instantiate(Ref<GameObject> original, Vec3 position, Quat rotation, Ref<Transform> parent = {});

/// Copies the component's object and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return Instantiate(Ref<GameObject>(original->Owner()), parent)->template GetComponent<T>();
}

/// Destroys an object with everything below it, or one component, at the end of the frame in which `delay` game
/// seconds have passed. Does nothing for one that is gone.
void Destroy(Ref<Object> target, float delay = 0);
/// The same at once; only the memory stays until the end of the frame.
void DestroyNow(Ref<Object> target);

/// Walks the active objects of the loaded scenes until `stop` returns true.
void SearchActiveObjects(const std::function<bool(GameObject&)>& stop);

template <class T>
Ref<T> FindObjectOfType() {
    T* found = nullptr;
    SearchActiveObjects([&](GameObject& object) { return (found = object.FindComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    std::vector<Ref<T>> found;
    SearchActiveObjects([&](GameObject& object) {
        for (const Ref<T>& component : object.GetComponents<T>())
            found.push_back(component);
        return false;
    });
    return found;
}

inline Transform& Component::GetTransform() const {
    return m_owner->GetTransform();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return m_owner->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return m_owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_owner->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return m_owner->GetComponentInParent<T>();
}

} // namespace engine
