/*
 * Takes components through creation, enabling, frame steps and destruction. Flags on the component
 * record how far it has come, and they are changed before the matching callback runs, so a nested
 * call does not repeat a step. Activation collects the affected components, then creates and
 * enables them, which enters them in the step lists of the shared State. Destruction disables
 * them, runs their last steps and retires them, while their memory waits in `remains` until
 * EndFrame. Callbacks may change the hierarchy at any point, so walks that call them go over
 * collected Refs and not over the live containers.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Hands over ownership and keeps the order of the rest. The item must be in the list, as the
// result of the search is used directly.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

/// Any callback may destroy any component, so each is looked up again when its turn comes.
template <class F>
void ForEachLiving(const std::vector<Ref<Component>>& components, F&& visit) {
    for (const Ref<Component>& component : components) {
        if (component)
            Guarded([&] { visit(*component); });
    }
}

// The refs must all be living, since the sort key is read through them; callers drop dead ones
// first.
void SortByCreation(std::vector<Ref<Component>>& components) {
    std::ranges::sort(components, {}, [](const Ref<Component>& component) { return component->InstanceId(); });
}

} // namespace

/// The components that have one of the steps, in order of creation.
class Lifecycle::StepList {
public:
    void Add(Component& component) { m_joining.push_back(component); }

    // Newcomers are merged only at the start of a run, so one enabled during a run gets its first
    // step in the next, and m_members does not change while it is walked. Members 3 and 9 joined
    // by 5 run as 3, 5, 9.
    void Run(void (Component::*step)()) {
        std::erase_if(m_members, [](const Ref<Component>& component) { return !component; });
        if (!m_joining.empty()) {
            std::ranges::copy_if(m_joining, std::back_inserter(m_members), [](auto ref) { return bool(ref); });
            m_joining.clear();
            SortByCreation(m_members);
        }
        ForEachLiving(m_members, [step](Component& component) {
            // Disabled components stay listed and are passed over. One with a first frame step
            // gets nothing from these lists until that step has been called.
            if (component.m_running && component.m_started)
                (component.*step)();
        });
    }

private:
    Components m_members;
    Components m_joining;
};

struct Lifecycle::State {
    Components unstarted;
    StepList fixed, frame, late;
    // Sorted by due time, so EndFrame only has to look at the front.
    std::multimap<double, Ref<Object>> doomed;
    /// Destroyed, but perhaps still on the call stack.
    std::vector<std::unique_ptr<Object>> remains;
};

Lifecycle::State& Lifecycle::TheState() {
    // Never freed, so destructors that run at program exit can still reach it.
    static State& state = *new State;
    return state;
}

GameObject& Lifecycle::MakeObject(std::string name, Scene& scene, Transform* parent, bool activeSelf) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    object->m_activeSelf = activeSelf;
    // Must be set before Siblings, which uses the parent to choose the owning list. The object
    // starts inactive in the hierarchy; the caller has to call RefreshActivity.
    object->m_transform->m_parent = parent;
    auto& siblings = Siblings(*object);
    return *siblings.emplace_back(std::move(object));
}

void Lifecycle::Move(GameObject& object, Scene& scene, Transform* parent) {
    // Siblings finds the list through the current parent and scene, so the object is taken out
    // before either changes and put back after both have. It becomes the last sibling. Activity is
    // not recomputed here.
    std::unique_ptr<GameObject> owner = Extract(Siblings(object), object);
    object.m_transform->m_parent = parent;
    object.m_transform->MarkStale();
    // The callback returns false so that the search goes on through the whole hierarchy, inactive
    // objects included.
    if (object.m_scene != &scene)
        object.Search(true, [&](GameObject& member) { return member.m_scene = &scene, false; });
    Siblings(object).push_back(std::move(owner));
}

std::vector<std::unique_ptr<GameObject>>& Lifecycle::Siblings(const GameObject& object) {
    Transform* parent = object.m_transform->m_parent;
    return parent ? parent->m_children : object.m_scene->m_roots;
}

bool Lifecycle::SearchScene(const Scene& scene, const std::function<bool(GameObject&)>& stop) {
    return std::ranges::any_of(
        scene.m_roots, [&](const auto& root) { return root->m_activeInHierarchy && root->Search(false, stop); });
}

void Lifecycle::SetActivity(GameObject& object, bool parentIsActive, Components& affected) {
    const bool active = parentIsActive && object.m_activeSelf;
    // With no change here, nothing below can change either, so the descent stops. An object
    // switched on under an inactive parent stays inactive and adds nothing to `affected`.
    if (std::exchange(object.m_activeInHierarchy, active) == active)
        return;
    for (const auto& component : object.m_components)
        affected.push_back(component.get());
    for (const auto& child : object.m_transform->m_children)
        SetActivity(*child, active, affected);
}

void Lifecycle::RefreshActivity(std::span<const Ref<GameObject>> roots) {
    Components affected;
    for (const Ref<GameObject>& root : roots) {
        if (!root)
            continue;
        const Transform* parent = root->m_transform->m_parent;
        SetActivity(*root, parent ? parent->Owner().m_activeInHierarchy : !root->m_scene->IsDormant(), affected);
    }
    // Two passes, so that the creation steps of the whole batch come before its first enable step.
    // When objects are deactivated, the first pass does nothing and the second disables.
    ForEachLiving(affected, Create);
    ForEachLiving(affected, RefreshEnabled);
}

void Lifecycle::Create(Component& component) {
    // The m_dying test matters because Finalise clears m_created: without it, a component on its
    // way out could be created again.
    if (component.m_created || component.m_dying || !component.Owner().m_activeInHierarchy)
        return;
    component.m_created = true;
    Guarded([&] { component.CreationStep(); });
}

void Lifecycle::RefreshEnabled(Component& component) {
    const bool running =
        component.m_created && component.m_enabled && !component.m_dying && component.Owner().m_activeInHierarchy;
    if (std::exchange(component.m_running, running) == running)
        return;
    if (!running)
        return Guarded([&] { component.DisableStep(); });

    State& state = TheState();
    const ComponentType& type = component.Type();
    // The step lists are joined once, on the first enabling; later ones find the component still
    // there.
    if (!std::exchange(component.m_listed, true)) {
        component.m_started = !type.hasFirstFrameStep;
        if (type.hasFixedStep)
            state.fixed.Add(component);
        if (type.hasFrameStep)
            state.frame.Add(component);
        if (type.hasLateStep)
            state.late.Add(component);
    }
    // Queued again if it was disabled before its first frame. Two entries in the queue do no harm,
    // because RunFirstFrameSteps sets m_started with the first.
    if (!component.m_started)
        state.unstarted.push_back(component);
    Guarded([&] { component.EnableStep(); });
}

// Callers must set m_dying beforehand, as that is what makes RefreshEnabled disable a running
// component. All disable steps precede the first destruction step, and a component that was never
// created gets no destruction step.
void Lifecycle::Finalise(const Components& components) {
    ForEachLiving(components, RefreshEnabled);
    ForEachLiving(components, [](Component& component) {
        if (std::exchange(component.m_created, false))
            component.DestructionStep();
    });
}

void Lifecycle::DestroyNow(Component& component) {
    if (&component == &component.GetTransform())
        throw std::logic_error("a transform goes only with its object: " + component.Owner().Path());
    if (std::exchange(component.m_dying, true))
        return;
    Finalise({component});
    // Its last steps may have destroyed the whole object, which retires this component too and
    // leaves nothing to extract.
    if (!component.IsAlive())
        return;
    component.Retire();
    TheState().remains.push_back(Extract(component.Owner().m_components, component));
}

void Lifecycle::DestroyNow(std::span<const Ref<GameObject>> roots) {
    // Their last steps may add or move objects in these hierarchies; newcomers get their last steps too.
    for (Components created;; created.clear()) {
        for (const Ref<GameObject>& root : roots) {
            if (root)
                CollectCreated(*root, created);
        }
        // Finalise clears m_created, so a further pass finds only components created in the
        // meantime; the loop ends when there are none.
        if (created.empty())
            break;
        // All are marked before any last step runs, so the steps of one cannot enable another
        // again.
        ForEachLiving(created, [](Component& component) { component.m_dying = true; });
        Finalise(created);
    }
    for (const Ref<GameObject>& root : roots) {
        // A root that lies below an earlier one has been retired along with it and is skipped.
        if (GameObject* object = root.Get()) {
            Retire(*object);
            TheState().remains.push_back(Extract(Siblings(*object), *object));
        }
    }
}

// Ends everything below the object but frees nothing: the children are still owned by their
// parent's transform, so keeping the top object keeps them all.
void Lifecycle::Retire(GameObject& object) {
    object.Retire();
    object.m_activeInHierarchy = false;
    for (const auto& component : object.m_components)
        component->Retire();
    for (const auto& child : object.m_transform->m_children)
        Retire(*child);
}

void Lifecycle::DestroyAt(double time, Ref<Object> target) {
    TheState().doomed.emplace(time, target);
}

void Lifecycle::Discard(std::unique_ptr<Scene> scene) {
    scene->Retire();
    TheState().remains.push_back(std::move(scene));
}

void Lifecycle::RunFirstFrameSteps() {
    while (!TheState().unstarted.empty()) {
        // The queue is emptied first because a first frame step may enable more components. These
        // land in the new queue and get their turn in the next round of this same call.
        Components batch = std::exchange(TheState().unstarted, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        SortByCreation(batch);
        ForEachLiving(batch, [](Component& component) {
            // One that is not running is dropped from the queue here; enabling it puts it back.
            if (component.m_running && !std::exchange(component.m_started, true))
                component.FirstFrameStep();
        });
    }
}

void Lifecycle::RunFixedSteps() {
    TheState().fixed.Run(&Component::FixedStep);
}

void Lifecycle::RunFrameSteps() {
    TheState().frame.Run(&Component::FrameStep);
}

void Lifecycle::RunLateSteps() {
    TheState().late.Run(&Component::LateStep);
}

void Lifecycle::EndFrame() {
    State& state = TheState();
    while (!state.doomed.empty() && state.doomed.begin()->first <= Time::Now() + 1e-6) {
        // Taken out before it is destroyed, since last steps may add entries. One that is already
        // due is handled by this same loop.
        const Ref<Object> target = state.doomed.extract(state.doomed.begin()).mapped();
        Guarded([&] { engine::DestroyNow(target); });
    }
    // A destructor may destroy more.
    while (!state.remains.empty())
        std::exchange(state.remains, {});
}

void Lifecycle::CollectCreated(const GameObject& root, Components& found) {
    for (const auto& component : root.m_components) {
        if (component->m_created)
            found.push_back(component.get());
    }
    for (const auto& child : root.m_transform->m_children)
        CollectCreated(*child, found);
}

void Lifecycle::Notify(const GameObject& root, const std::function<void(Component&)>& notify) {
    Components created;
    // Collected before the first call, so `notify` may change the hierarchy. Parents come before
    // their children here, whereas NotifyAll goes by order of creation across all scenes.
    CollectCreated(root, created);
    ForEachLiving(created, notify);
}

void Lifecycle::NotifyAll(const std::function<void(Component&)>& notify) {
    std::vector<Ref<Scene>> scenes = Scenes::All();
    scenes.push_back(Scenes::Persistent());
    Components created;
    for (const Ref<Scene>& scene : scenes) {
        for (const auto& root : scene->m_roots)
            CollectCreated(*root, created);
    }
    SortByCreation(created);
    ForEachLiving(created, notify);
}

} // namespace engine
