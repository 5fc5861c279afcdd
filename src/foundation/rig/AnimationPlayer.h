#pragma once

#include "engine/animation/Animation.h"
#include "foundation/Engine.h"

/// Plays a model's clips by name, loading those that it does not have yet.
namespace game::AnimationPlayer {

/// Every byte of a scrambled bundle is XORed with this.
inline constexpr char kBundleMask = 0x5A;

void LoadAndPlay(Ref<Animation> model, const std::string& newAni);
void LoadAndCrossFade(Ref<Animation> model, const std::string& newAni, float fadeLength, EPlayMode mode, float speed);
Ref<AnimationClip> GetClip(Ref<Animation> model, const std::string& clipName);

/// Adds the resource "Animations/<model's name>/<newAni>" to the model, if there is one.
Ref<AnimationClip> LoadModelAnim(Ref<Animation> model, const std::string& newAni);
/// The clip in the scrambled bundle that is the resource "animations/<path>".
Ref<AnimationClip> LoadAssetBundle(const std::string& path);

} // namespace game::AnimationPlayer
