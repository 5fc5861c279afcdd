/*
 * Creates, copies, searches and destroys the nodes of a scene, leaving the order of component
 * callbacks to Lifecycle. New objects and copies are first built inactive and linked to their
 * parent, and a copy also receives its fields; only then does Activated let creation and enable
 * steps run. Those steps can therefore rely on the finished hierarchy. Searches go through the
 * loaded scenes first and the persistent scene last.
 */
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

Scene& SceneForNewObject(Ref<Transform> parent) {
    // The parent's scene wins over the active one, so a child is made in the scene its parent
    // belongs to.
    if (parent)
        return parent->Owner().GetScene();
    return Scenes::Active() ? *Scenes::Active() : Scenes::Persistent();
}

Ref<GameObject> FindActive(const std::function<bool(GameObject&)>& matches) {
    Ref<GameObject> found;
    SearchActiveObjects([&](GameObject& object) {
        if (matches(object))
            found = object;
        return bool(found);
    });
    return found;
}

/// Copies a hierarchy in two passes, so that fields can point at any part of the copy.
class Copier {
public:
    GameObject& Copy(const GameObject& original, Ref<Transform> parent) {
        // The copy joins its parent only now, because the parent may lie inside the original.
        Scene& scene = SceneForNewObject(parent);
        // Built as a root for now. Under a parent inside the original, the walk over the children
        // would reach the growing copy and copy it without end.
        GameObject& copy = CopyShape(original, scene, nullptr);
        Lifecycle::Move(copy, scene, parent.Get());
        // Runs once the map is complete, so a field of the first child that refers to the last one
        // already finds its copy.
        for (const auto& [source, twin] : m_components)
            source->Type().copyFields(*twin, *source, m_copies);
        return copy;
    }

private:
    GameObject& CopyShape(const GameObject& original, Scene& scene, Transform* parent) {
        GameObject& copy = Lifecycle::MakeObject(original.Name(), scene, parent, original.ActiveSelf());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        m_copies[original.InstanceId()] = &copy;

        const Transform& transform = original.GetTransform();
        for (const Ref<Component>& source : original.GetComponents<Component>()) {
            // An object is born with its transform, so the source's transform is paired with that
            // one; making another would leave the copy with two.
            Component& twin =
                source == &transform ? copy.GetTransform() : Lifecycle::MakeComponent(copy, source->Type());
            m_copies[source->InstanceId()] = &twin;
            m_components.emplace_back(source.Get(), &twin);
        }
        for (int i = 0; i < transform.ChildCount(); ++i)
            CopyShape(transform.Child(i).Owner(), scene, &copy.GetTransform());
        return copy;
    }

    CopyMap m_copies;
    std::vector<std::pair<const Component*, Component*>> m_components;
};

// Creation and enable steps run in here and may destroy the object, so callers get a Ref and not a
// plain reference.
Ref<GameObject> Activated(Ref<GameObject> object) {
    Lifecycle::RefreshActivity({&object, 1});
    return object;
}

} // namespace

GameObject::GameObject(std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) {
    // Attached without Awaken, so no callback runs during construction. As the first entry in
    // m_components it is also the last that the destructor pops.
    m_transform = &static_cast<Transform&>(Attach(ComponentTypeOf<Transform>()));
}

GameObject::~GameObject() {
    // The transform goes last, so that the destructors of the others still find their object whole.
    m_transform->m_children.clear();
    // A component leaves the list before it is freed, so a lookup made from its destructor no
    // longer finds it.
    while (!m_components.empty()) {
        const std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    return Activated(Lifecycle::MakeObject(std::move(name), SceneForNewObject(parent), parent.Get(), true));
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    return FindActive([&](GameObject& object) { return object.Name() == name; });
}

std::string GameObject::Path() const {
    return m_transform->m_parent ? m_transform->m_parent->Owner().Path() + '/' + m_name : m_name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount)
        throw std::out_of_range("no such layer for " + Path());
    // Only a real change is announced, and it reaches the created components of this object and of
    // everything below it.
    if (std::exchange(m_layer, layer) != layer)
        Lifecycle::Notify(*this, &Component::HierarchyNotice);
}

void GameObject::SetActive(bool active) {
    // Below an inactive parent this only records the flag: the object stays inactive in the
    // hierarchy and no steps run until the parent is activated.
    if (std::exchange(m_activeSelf, active) != active)
        Activated(this);
}

Component& GameObject::AddComponent(const ComponentType& type) {
    // On an active object CreationStep and EnableStep run before this returns; on an inactive one
    // they wait for activation. Should they destroy the component, the reference still holds,
    // because its memory is kept until EndFrame.
    Component& component = Attach(type);
    Awaken(component);
    return component;
}

Component& GameObject::Attach(const ComponentType& type) {
    Component& component = *m_components.emplace_back(type.create());
    // Owner and type are set after construction, so a component's constructor cannot use either.
    component.m_owner = this;
    component.m_type = &type;
    return component;
}

void GameObject::Awaken(Component& component) {
    Lifecycle::Create(component);
    Lifecycle::RefreshEnabled(component);
}

bool GameObject::Search(bool includeInactive, const std::function<bool(GameObject&)>& stop) const {
    // The starting object is tested whatever its own state; only those below it are filtered by
    // m_activeSelf. Callers that want active objects alone must check the start themselves.
    return stop(m_transform->Owner()) || std::ranges::any_of(m_transform->m_children, [&](const auto& child) {
               return (includeInactive || child->m_activeSelf) && child->Search(includeInactive, stop);
           });
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent) {
    return Activated(Copier().Copy(*original, parent));
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Vec3 position, Quat rotation, Ref<Transform> parent) {
    GameObject& copy = Copier().Copy(*original, parent);
    // Set before activation, so that creation steps already see the requested pose.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return Activated(copy);
}

void Destroy(Ref<Object> target, float delay) {
    // Even a zero delay waits for EndFrame, and a negative one counts as zero.
    if (target)
        Lifecycle::DestroyAt(Time::Now() + std::max(0.f, delay), target);
}

void DestroyNow(Ref<Object> target) {
    if (const Ref<GameObject> object = target.As<GameObject>())
        Lifecycle::DestroyNow({&object, 1});
    else if (const Ref<Component> component = target.As<Component>())
        Lifecycle::DestroyNow(*component);
    else if (target)
        throw std::logic_error("only its owner can free " + target->Name());
}

void SearchActiveObjects(const std::function<bool(GameObject&)>& stop) {
    for (const Ref<Scene>& scene : Scenes::All()) {
        if (Lifecycle::SearchScene(*scene, stop))
            return;
    }
    Lifecycle::SearchScene(Scenes::Persistent(), stop);
}

} // namespace engine
