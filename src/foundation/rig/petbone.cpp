/*
 * Sets up a character's rig and corrects its bones after each fresh animation pose. ImportBoneFile
 * comes first, since it stores the model that the animation methods use and fills the map that
 * LateStep applies. InitMixingAnimation must run before PlayDefaultAnimation, because it chooses
 * the animation to start. Bones are searched under this component's own transform, while
 * animations and their part nodes come from the given model.
 */
#include "foundation/rig/petbone.h"

#include "engine/core/Time.h"
#include "foundation/logging/Debugger.h"
#include "foundation/rig/AnimationPlayer.h"
#include "foundation/rig/BoneFile.h"
#include "foundation/rig/RigAnimationNames.h"
#include "foundation/rig/TransformHelper.h"

namespace game {

bool petbone::ImportBoneFile(const std::string& name, Ref<GameObject> model) {
    // Stored before anything can fail, so the animation methods work for a model without a bone
    // file too.
    m_model = model;
    const std::optional<std::string> path = BoneFile::PathFor(name);
    if (!path)
        return false;
    if (!BoneFile::Import(*path, GetTransform(), m_bones, [](const std::string& message) { Debugger::Log(message); })) {
        Debugger::LogError("model name:{0} can not find petbone at path:{1}", model ? model->Name() : "", *path);
        return false;
    }
    for (const auto& [bone, data] : m_bones.Entries())
        m_bone_gos[bone] = TransformHelper::FindChildWithName(GetTransform(), bone);
    ready = true;
    return true;
}

void petbone::InitMixingAnimation() {
    const Ref<Animation> animation = ModelAnimation();
    if (!animation)
        return;
    for (AnimationState& state : animation->States()) {
        if (RigAnimationNames::IsWholeBody(state.Name())) {
            // Whichever whole-body state is met, the default is this fixed name; with none it
            // stays empty and PlayDefaultAnimation does nothing.
            m_default_root = "Root_NormalRest";
            state.layer = RigAnimationNames::kWholeBodyLayer;
        } else if (const std::optional<std::string> part = RigAnimationNames::PartOf(state.Name())) {
            MixOntoPart(state, *part);
        }
    }
}

void petbone::MixOntoPart(AnimationState& state, std::string part) {
    state.layer = RigAnimationNames::kPartLayer;
    Transform& model = m_model->GetTransform();
    if (part == "Node_Eye" && !TransformHelper::FindChildWithName(model, part))
        part = "Node_Face";
    if (const Ref<Transform> root = TransformHelper::FindChildWithName(model, part))
        state.AddMixingTransform(root);
    else
        Debugger::LogWarning("Node {0} is not exist!", part);
}

void petbone::PlayDefaultAnimation() {
    const Ref<Animation> animation = m_default_root.empty() ? nullptr : ModelAnimation();
    if (!animation)
        return;
    AnimationPlayer::LoadAndPlay(animation, m_default_root);
    if (const Ref<AnimationClip> clip = AnimationPlayer::GetClip(animation, m_default_root))
        clip->SetLooping(true);
    else
        Debugger::LogError("no ani {0} on model {1}", m_default_root, m_model->Name());
}

void petbone::LateStep() {
    // The counter is asked last: it must not advance while the bones are not ready or time stands
    // still, or the single turn of a model that never moved would be used up with nothing applied.
    if (!ready || Time::Scale() == 0 || !m_counter.Step(Owner()))
        return;
    for (const auto& [name, data] : m_bones.Entries()) {
        if (const Ref<Transform> bone = m_bone_gos[name])
            data.ApplyTo(*bone);
    }
}

Ref<Animation> petbone::ModelAnimation() const {
    const Ref<Animation> animation = m_model ? m_model->GetComponent<Animation>() : nullptr;
    if (!animation)
        Debugger::LogError("The model of {0} has no animation component", Owner().Path());
    return animation;
}

} // namespace game
