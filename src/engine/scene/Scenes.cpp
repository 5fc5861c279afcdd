/*
 * Keeps the list of loaded scenes and takes scenes through loading, activation and unloading. All
 * state sits in one `World`. A load builds the new scene in full before it touches the others,
 * then lists it, unloads the earlier ones if asked to, and only then lets its components run. The
 * asynchronous operations end in the same `Load` and `Unload`. Component steps run in the middle
 * of both and may change the scenes again, so references are checked anew afterwards.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectLoader.h"

namespace engine {
namespace {

// `persistent` and `templates` are not in `loaded`, so `All` and `Find` never return them and a
// `Single` load leaves them alone.
struct World {
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    Scene persistent{"Persistent"};
    Scene templates{"Templates", true};
    Event<Ref<Scene>, ELoadSceneMode> sceneLoaded;
};

/// Never freed: `UnloadEverything` empties it while the rest of the engine still stands.
World& TheWorld() {
    static World& world = *new World;
    return world;
}

std::string ResourcePath(std::string_view sceneName) {
    return "scenes/" + std::string(sceneName) + ".scene";
}

// A missing scene and a damaged one both end in a `ContentError` that names the scene.
Value ReadScene(const std::string& name) {
    const std::optional<std::string> bytes = Resources::ReadBytes(ResourcePath(name));
    if (!bytes)
        throw ContentError("there is no scene \"" + name + '"');
    try {
        return AssetFile::Decode(*bytes).data;
    } catch (const ContentError& error) {
        throw ContentError("the scene \"" + name + "\" is damaged: " + error.what());
    }
}

// The first `Advance` reads and decodes the document; a later one builds the scene, once
// activation is allowed.
class LoadOperation final : public SceneOperation {
public:
    LoadOperation(std::string name, ELoadSceneMode mode) : m_name(std::move(name)), m_mode(mode) {}

private:
    void Advance() override {
        if (!m_document) {
            m_document = ReadScene(m_name);
            SetProgress(0.9f);
        } else if (AllowSceneActivation()) {
            // The document leaves the operation before the load starts, and the temporary lives
            // until `Load` returns.
            Scenes::Load(m_name, *std::exchange(m_document, {}), m_mode);
            Finish();
        }
    }

    std::string m_name;
    ELoadSceneMode m_mode;
    std::optional<Value> m_document;
};

class UnloadOperation final : public SceneOperation {
public:
    explicit UnloadOperation(Ref<Scene> scene) : m_scene(scene) {}

private:
    void Advance() override {
        Scenes::Unload(m_scene);
        Finish();
    }

    Ref<Scene> m_scene;
};

void Empty(Scene& scene) {
    // The last steps of its objects may make new ones.
    for (auto roots = scene.Roots(); !roots.empty(); roots = scene.Roots())
        Lifecycle::DestroyNow(roots);
}

} // namespace

// A snapshot, so callers may destroy or move roots while they walk it.
std::vector<Ref<GameObject>> Scene::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : m_roots)
        roots.push_back(root.get());
    return roots;
}

bool Scenes::Exists(std::string_view name) {
    return Resources::Exists(ResourcePath(name));
}

Ref<Scene> Scenes::Load(const std::string& name, ELoadSceneMode mode) {
    return Load(name, ReadScene(name), mode);
}

Ref<Scene> Scenes::Load(const std::string& name, const Value& document, ELoadSceneMode mode) {
    auto built = std::make_unique<Scene>(name);
    // When this throws, the new scene is dropped and the loaded ones are as they were.
    const std::vector<Ref<GameObject>> roots = BuildObjects(document["objects"].Items(), *built);
    // Taken before the new scene joins the list, so that `Single` does not unload it as well.
    const std::vector<Ref<Scene>> earlier = All();
    const Ref<Scene> scene = *TheWorld().loaded.emplace_back(std::move(built));

    if (mode == ELoadSceneMode::Single)
        std::ranges::for_each(earlier, Unload);
    // After a `Single` load, `Unload` has usually passed the role on already: with A active and B
    // loaded, unloading A activates B, and unloading B activates the new scene.
    if (!Active())
        SetActive(scene);
    Lifecycle::RefreshActivity(roots);
    // The steps just run may have unloaded the scene again.
    if (scene)
        Loaded().Raise(scene, mode);
    return scene;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, ELoadSceneMode mode) {
    return StartOperation<LoadOperation>(std::move(name), mode);
}

void Scenes::Unload(Ref<Scene> scene) {
    if (scene)
        Empty(*scene);
    // Asked again because the last steps of its objects may have unloaded this scene themselves.
    if (!scene)
        return;
    const std::string name = scene->Name();
    World& world = TheWorld();
    // Looked up only after emptying, since those steps may also have changed the list.
    const auto place = std::ranges::find(world.loaded, scene.Get(), &std::unique_ptr<Scene>::get);
    if (place == world.loaded.end())
        return;
    Lifecycle::Discard(std::move(*place));
    world.loaded.erase(place);

    if (!world.active && !world.loaded.empty())
        world.active = *world.loaded.front();
    // Another scene of that name still needs the assets. When a scene replaces itself, the new one
    // is already listed here and keeps them loaded.
    if (!Find(name))
        Resources::UnloadAll("scenes/" + name + '/');
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string name) {
    // The name is resolved now, so a scene of that name loaded before the operation advances is
    // not the one unloaded.
    return StartOperation<UnloadOperation>(Find(name));
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const auto& scene : TheWorld().loaded) {
        if (scene->Name() == name)
            return *scene;
    }
    return {};
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : TheWorld().loaded)
        scenes.push_back(*scene);
    return scenes;
}

Ref<Scene> Scenes::Active() {
    return TheWorld().active;
}

void Scenes::SetActive(Ref<Scene> scene) {
    TheWorld().active = *scene;
}

void Scenes::KeepAcrossScenes(GameObject& object) {
    if (object.IsAlive() && &object.GetScene() != &Persistent())
        Lifecycle::Move(object.GetTransform().Root().Owner(), Persistent(), nullptr);
}

Event<Ref<Scene>, ELoadSceneMode>& Scenes::Loaded() {
    return TheWorld().sceneLoaded;
}

Scene& Scenes::Persistent() {
    return TheWorld().persistent;
}

Scene& Scenes::Templates() {
    return TheWorld().templates;
}

void Scenes::UnloadEverything() {
    // `All` returns a copy, which matters because `Unload` erases from the list.
    std::ranges::for_each(All(), Unload);
    Empty(Persistent());
    Loaded().Clear();
}

} // namespace engine
