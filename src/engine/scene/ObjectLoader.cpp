/*
 * Turns authored object data into live objects and resolves the names by which they refer to each
 * other. `BuildObjects` runs a `Builder` over the data in three passes: make every object and
 * component, read the fields, validate. A failure in any pass destroys the roots made so far and
 * passes the exception on. `FindReferenced` widens its search from the origin outwards and skips
 * at each step what it has just searched. Activation is left to the caller, who has to call
 * `Lifecycle::RefreshActivity`.
 */
#include "engine/scene/ObjectLoader.h"

#include "engine/scene/Lifecycle.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// The shallowest match among `level` and what lies below it, leaving out `searched`.
Transform* FindShallowest(std::vector<Transform*> level, const Transform* searched, const Value& path) {
    const std::string text = path.AsText();
    const size_t slash = text.find('/');
    // For "Door/Handle" this is "Door"; without a slash `npos` makes it the whole text.
    const std::string_view first = std::string_view(text).substr(0, slash);
    // Goes down level by level, so a match nearer the top wins and equal names clash only within
    // one level. For a path, the depth of its first name counts.
    while (!level.empty()) {
        Transform* found = nullptr;
        std::vector<Transform*> below;
        for (Transform* node : level) {
            // Skips the whole subtree, since its children are not queued either.
            if (node == searched)
                continue;
            for (int i = 0; i < node->ChildCount(); ++i)
                below.push_back(&node->Child(i));
            if (node->Name() != first)
                continue;
            // A node with the right first name but without the rest of the path below it is no
            // match.
            Transform* match = slash == std::string::npos ? node : node->Find(text.substr(slash + 1)).Get();
            if (match && found)
                path.Fail(
                    fmt::format("\"{}\" could mean {} or {}", text, found->Owner().Path(), match->Owner().Path()));
            found = match ? match : found;
        }
        if (found)
            return found;
        level = std::move(below);
    }
    return nullptr;
}

std::string ReadTag(const Value& tag) {
    const std::vector<Value>& tags = ProjectSettings()["tags"].Items();
    if (std::ranges::find(tags, tag) == tags.end())
        tag.Fail("unknown tag \"" + tag.AsText() + '"');
    return tag.AsText();
}

/// Makes all objects and components first and reads their fields afterwards, so references may point forward.
class Builder {
public:
    explicit Builder(Scene& scene) : m_scene(scene) {}

    void Build(const std::vector<Value>& objects) {
        for (const Value& object : objects)
            MakeObject(object, nullptr);
        // Starts only when all components exist, since a field may refer to an object that comes
        // later in the data.
        for (const auto& [component, data] : m_components)
            ReadFields(*component, *data);
        // By now every component has its fields, so a check does not depend on the order in the
        // data.
        for (const auto& [component, data] : m_components)
            Validate(*component, *data);
    }

    const std::vector<Ref<GameObject>>& Roots() const { return m_roots; }

private:
    void MakeObject(const Value& data, Transform* parent) {
        GameObject& object = Lifecycle::MakeObject(Read<std::string>(data["name"], "Object"), m_scene, parent,
                                                   Read(data["active"], true));
        // A child starts with its parent's layer, which its own "layer" entry may then replace.
        if (parent)
            object.SetLayer(parent->Owner().Layer());
        else
            m_roots.push_back(object);
        for (const Value::Entry& entry : data.Entries())
            ReadEntry(object, entry);
        // Has to follow the entries above: children copy the layer, so a "layer" on this object
        // reaches its descendants too.
        for (const Value& child : data["children"].Items())
            MakeObject(child, &object.GetTransform());
    }

    void ReadEntry(GameObject& object, const Value::Entry& entry) {
        const auto& [key, value] = entry;
        if (key == "position")
            object.GetTransform().SetLocalPosition(Read<Vec3>(value));
        else if (key == "rotation")
            object.GetTransform().SetLocalRotation(Read<Quat>(value));
        else if (key == "scale")
            object.GetTransform().SetLocalScale(Read(value, Vec3(1)));
        else if (key == "layer")
            object.SetLayer(Layers::Read(value));
        else if (key == "tag")
            object.SetTag(ReadTag(value));
        else if (key != "name" && key != "active" && key != "children")
            MakeComponent(object, entry);
    }

    void MakeComponent(GameObject& object, const Value::Entry& entry) {
        // Only the part before the first space names the type. "Camera" and "Camera 2" both give a
        // `Camera`, so one object can carry several under different keys.
        const ComponentType* type = FindComponentType(std::string_view(entry.key).substr(0, entry.key.find(' ')));
        if (!type)
            entry.value.Fail("unknown component or key \"" + entry.key + '"');
        m_components.emplace_back(&Lifecycle::MakeComponent(object, *type), &entry.value);
    }

    static void ReadFields(Component& component, const Value& data) {
        for (const Value::Entry& field : data.Entries()) {
            if (!component.Type().readField(component, field))
                fields::FailUnknown(field, component.Type().type);
        }
    }

    static void Validate(const Component& component, const Value& data) {
        try {
            component.Validate();
        } catch (const std::runtime_error& error) {
            // Adds the place in the data, the type and the object's path to an error that knows
            // only its own message.
            data.Fail(
                fmt::format("{} on {}: {}", TypeName(component.Type().type), component.Owner().Path(), error.what()));
        }
    }

    Scene& m_scene;
    std::vector<Ref<GameObject>> m_roots;
    // Points into the data handed to `Build`, which must outlive the builder's passes.
    std::vector<std::pair<Component*, const Value*>> m_components;
};

} // namespace

std::vector<Ref<GameObject>> BuildObjects(const std::vector<Value>& objects, Scene& scene) {
    // Stands outside the `try` so that the handler can reach the roots of a half-finished build.
    Builder builder(scene);
    try {
        builder.Build(objects);
    } catch (...) {
        Lifecycle::DestroyNow(builder.Roots());
        throw;
    }
    return builder.Roots();
}

GameObject& FindReferenced(const Value& path, GameObject& origin) {
    if (path.AsText() == ".")
        return origin;
    Transform* searched = nullptr;
    // From a Handle in a Door in a House, this searches the Handle, then the Door without the
    // Handle, then the House without the Door. Each scope may itself be the match.
    for (Transform* scope = &origin.GetTransform(); scope; searched = std::exchange(scope, scope->Parent().Get())) {
        if (Transform* found = FindShallowest({scope}, searched, path))
            return found->Owner();
    }
    // Templates share one scene but know nothing of each other.
    if (&origin.GetScene() != &Scenes::Templates()) {
        // `searched` is now the root of the origin's own hierarchy, so only the other roots are
        // looked through, all as one level.
        std::vector<Transform*> roots;
        for (const Ref<GameObject>& root : origin.GetScene().Roots())
            roots.push_back(&root->GetTransform());
        if (Transform* found = FindShallowest(std::move(roots), searched, path))
            return found->Owner();
    }
    path.Fail(fmt::format("no object \"{}\" near {}", path.AsText(), origin.Path()));
}

} // namespace engine
