#pragma once

#include "engine/core/Event.h"
#include "engine/core/Operation.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class ELoadSceneMode { Single, Additive };

/// A loaded scene. It owns its objects; a `Ref` to it is false once it is unloaded.
class Scene final : public Object {
public:
    explicit Scene(std::string name, bool dormant = false) : m_name(std::move(name)), m_dormant(dormant) {}

    const std::string& Name() const override { return m_name; }
    std::vector<Ref<GameObject>> Roots() const;
    /// Nothing in it ever becomes active: templates live in such a scene.
    bool IsDormant() const { return m_dormant; }

private:
    friend class Lifecycle;

    std::string m_name;
    bool m_dormant;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

/// A scene being loaded or unloaded. A load reaches a progress of 0.9 in the frame after it was asked for and
/// finishes in a later one, unless its activation is held. A scene that cannot be loaded is logged and fails it.
class SceneOperation : public Operation {
public:
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }

private:
    bool m_allowActivation = true;
};

namespace Scenes {

bool Exists(std::string_view name);

/// At once. Throws a `ContentError`, having unloaded nothing, when the scene is missing or damaged.
Ref<Scene> Load(const std::string& name, ELoadSceneMode mode = ELoadSceneMode::Single);
/// The same from a scene's data.
Ref<Scene> Load(const std::string& name, const Value& document, ELoadSceneMode mode);
std::shared_ptr<SceneOperation> LoadAsync(std::string name, ELoadSceneMode mode = ELoadSceneMode::Single);

/// The assets below "scenes/<name>/" are the scene's own and are unloaded with it.
void Unload(Ref<Scene> scene);
/// Finishes in the next frame, also when no such scene is loaded.
std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

/// Empty unless it is loaded.
Ref<Scene> Find(std::string_view name);
/// In the order they were loaded.
std::vector<Ref<Scene>> All();

/// Where new objects go. Empty only while no scene is loaded.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);

/// Lets the root of `object`'s hierarchy survive every scene change.
void KeepAcrossScenes(GameObject& object);

/// Raised after a scene's components have been created and enabled, before their `FirstFrameStep`.
Event<Ref<Scene>, ELoadSceneMode>& Loaded();

/// For the engine: the homes of objects that survive scene changes, and of templates.
Scene& Persistent();
Scene& Templates();
void UnloadEverything();

} // namespace Scenes

} // namespace engine
