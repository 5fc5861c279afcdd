#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

/// The engine's own side of objects and components: who owns them, and when their steps run.
class Lifecycle {
public:
    /// A new object that does not become active before `RefreshActivity`.
    static GameObject& MakeObject(std::string name, Scene& scene, Transform* parent, bool activeSelf);
    /// A new component that has none of its steps before `RefreshActivity`.
    static Component& MakeComponent(GameObject& owner, const ComponentType& type) { return owner.Attach(type); }
    static void Move(GameObject& object, Scene& scene, Transform* parent);
    static std::vector<std::unique_ptr<GameObject>>& Siblings(const GameObject& object);
    static bool SearchScene(const Scene& scene, const std::function<bool(GameObject&)>& stop);

    /// Brings these hierarchies in line with their active flags and runs the steps that this calls for.
    static void RefreshActivity(std::span<const Ref<GameObject>> roots);
    static void Create(Component& component);
    static void RefreshEnabled(Component& component);

    static void DestroyNow(Component& component);
    static void DestroyNow(std::span<const Ref<GameObject>> roots);
    static void DestroyAt(double time, Ref<Object> target);
    /// Frees an emptied scene at the end of the frame.
    static void Discard(std::unique_ptr<Scene> scene);

    static void RunFirstFrameSteps();
    static void RunFixedSteps();
    static void RunFrameSteps();
    static void RunLateSteps();
    /// Destroys what is due and frees what has been destroyed.
    static void EndFrame();

    /// Calls `notify` for each component in and below `root` that has had its `CreationStep`.
    static void Notify(const GameObject& root, const std::function<void(Component&)>& notify);
    /// The same for all scenes, in order of creation.
    static void NotifyAll(const std::function<void(Component&)>& notify);

private:
    using Components = std::vector<Ref<Component>>;
    class StepList;
    struct State;

    static State& TheState();
    static void SetActivity(GameObject& object, bool parentIsActive, Components& affected);
    static void CollectCreated(const GameObject& root, Components& found);
    static void Finalise(const Components& components);
    static void Retire(GameObject& object);
};

} // namespace engine
