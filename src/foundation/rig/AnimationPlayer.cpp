/*
 * Looks for a clip on the model first and otherwise loads it from the resources and adds it, so
 * that later calls find it there. Scrambled bundles take a separate path, `LoadAssetBundle`, which
 * returns the clip without adding it to a model.
 */
#include "foundation/rig/AnimationPlayer.h"

#include "foundation/logging/Debugger.h"
#include "foundation/resources/ResLoader.h"

namespace game::AnimationPlayer {

void LoadAndPlay(Ref<Animation> model, const std::string& newAni) {
    GetClip(model, newAni);
    model->Play(newAni);
}

void LoadAndCrossFade(Ref<Animation> model, const std::string& newAni, float fadeLength, EPlayMode mode, float speed) {
    // The clip has to be on the model before its state is asked for. The speed stays on the state
    // for later plays too.
    if (GetClip(model, newAni))
        model->State(newAni)->speed = speed;
    model->CrossFade(newAni, fadeLength, mode);
}

Ref<AnimationClip> GetClip(Ref<Animation> model, const std::string& clipName) {
    const Ref<AnimationClip> clip = model->GetClip(clipName);
    return clip ? clip : LoadModelAnim(model, clipName);
}

Ref<AnimationClip> LoadModelAnim(Ref<Animation> model, const std::string& newAni) {
    constexpr std::string_view kCopyMark = "(Clone)";
    std::string_view name = model->Name();
    // A model "Cat(Clone)" and the clip "Run" give "Animations/Cat/Run".
    if (name.ends_with(kCopyMark))
        name.remove_suffix(kCopyMark.size());
    const Ref<AnimationClip> clip = ResLoader::Load<AnimationClip>(Format("Animations/{0}/{1}", name, newAni));
    // Added under the requested name, whatever the clip calls itself, because `GetClip` searches
    // by that name.
    if (clip)
        model->AddClip(clip, newAni);
    return clip;
}

Ref<AnimationClip> LoadAssetBundle(const std::string& path) {
    const Ref<TextAsset> scrambled = ResLoader::Load<TextAsset>("animations/" + path);
    if (!scrambled)
        return {};
    // A copy, so that the resource is still scrambled when it is next asked for.
    std::string bytes = scrambled->Bytes();
    // XOR undoes itself: 0x55 becomes 0x0F, and masking that again gives 0x55.
    for (char& byte : bytes)
        byte ^= kBundleMask;

    const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
    if (!bundle) {
        Debugger::Log("Anim is Not Found model ani path {0} ", path);
        return {};
    }
    const std::vector<std::string> names = bundle->AssetNames();
    const Ref<AnimationClip> clip = names.empty() ? nullptr : bundle->LoadAsset<AnimationClip>(names.front());
    // False frees the bundle but keeps the loaded clip, which is still to be returned.
    bundle->Unload(false);
    return clip;
}

} // namespace game::AnimationPlayer
