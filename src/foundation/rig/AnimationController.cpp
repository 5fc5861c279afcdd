/*
 * Sorts a model's animation states into a whole-body list and a part list and plays the chosen
 * entry of each. `SetAnimationList` takes the states that the model has at that moment, so clips
 * have to be added before it. Playing, stopping and looping go through `SelectedStates`, which
 * turns the two chosen indices back into states by name.
 */
#include "foundation/rig/AnimationController.h"

#include "engine/core/Log.h"
#include "foundation/resources/ResLoader.h"
#include "foundation/rig/RigAnimationNames.h"
#include "foundation/rig/TransformHelper.h"

namespace game {

// The size before the append is the index of the new entry. If no name matches, the default stays
// 0, the first animation.
void AnimationController::Choice::Add(const std::string& animation, const std::string& defaultAnimation) {
    if (animation == defaultAnimation)
        defaultIndex = static_cast<int>(animations.size());
    animations.push_back(animation);
}

void AnimationController::SetSelectionModel(Ref<GameObject> model) {
    if (model)
        m_selection_model = model;
}

void AnimationController::LoadAniLst(Ref<GameObject> pet) {
    const Ref<Animation> animation = AnimationOf(pet);
    if (!animation)
        return;
    for (const Ref<AnimationClip>& clip : ResLoader::LoadAll<AnimationClip>(""))
        animation->AddClip(clip, clip->Name());
}

void AnimationController::SetAnimationList() {
    const Ref<Animation> animation = AnimationOf(m_selection_model);
    if (!animation)
        return;
    for (AnimationState& state : animation->States()) {
        // A state that is neither whole-body nor tied to a part is not listed and keeps its layer.
        if (RigAnimationNames::IsWholeBody(state.Name())) {
            state.layer = RigAnimationNames::kWholeBodyLayer;
            m_root.Add(state.Name(), m_default_root_anim);
        } else if (const std::optional<std::string> part = RigAnimationNames::PartOf(state.Name())) {
            MixOntoPart(state, *part);
            m_node.Add(state.Name(), m_default_node_anim);
        }
    }
}

void AnimationController::MixOntoPart(AnimationState& state, const std::string& part) {
    state.layer = RigAnimationNames::kPartLayer;
    // Without the node the state is still listed and keeps its new layer, but it is not limited to
    // a part of the body.
    if (const Ref<Transform> root = TransformHelper::FindChildWithName(m_selection_model->GetTransform(), part))
        state.AddMixingTransform(root);
    else
        Log::Warning(Format("Node {0} is not exist!", part));
}

void AnimationController::SetAnimationLoop() {
    for (AnimationState* state : SelectedStates())
        state->wrapMode = m_is_anim_loop ? EWrapMode::Loop : EWrapMode::Once;
}

void AnimationController::PlayAnimation() {
    // The loop setting reaches only the states that are chosen at the time, so it is applied again
    // before each play.
    SetAnimationLoop();
    for (const AnimationState* state : SelectedStates())
        AnimationOf(m_selection_model)->Play(state->Name());
}

void AnimationController::StopAnimation() {
    // This has to come before the defaults are chosen, since `SelectedStates` would then no longer
    // find what was playing.
    for (const AnimationState* state : SelectedStates())
        AnimationOf(m_selection_model)->Stop(state->Name());
    PlayDefaultAnimation();
}

void AnimationController::PlayDefaultAnimation() {
    if (!AnimationOf(m_selection_model))
        return;
    for (Choice* choice : {&m_root, &m_node}) {
        // An index out of range, such as -1, means that nothing is chosen in this list, and it
        // stays that way.
        if (choice->HasSelection())
            choice->index = choice->defaultIndex;
    }
    PlayAnimation();
}

Ref<Animation> AnimationController::AnimationOf(Ref<GameObject> model) {
    const Ref<Animation> animation = model ? model->GetComponent<Animation>() : nullptr;
    if (!animation)
        Log::Info("该mesh没有动作，需要开启动作共享模式");
    return animation;
}

std::vector<AnimationState*> AnimationController::SelectedStates() const {
    const Ref<Animation> animation = m_selection_model ? m_selection_model->GetComponent<Animation>() : nullptr;
    std::vector<AnimationState*> states;
    for (const Choice* choice : {&m_root, &m_node}) {
        if (!animation || !choice->HasSelection())
            continue;
        // The lists can still hold names from a model selected earlier, so a state may be missing
        // here.
        if (AnimationState* state = animation->State(choice->animations[choice->index]))
            states.push_back(state);
    }
    return states;
}

} // namespace game
