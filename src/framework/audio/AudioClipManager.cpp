/*
 * Looks up a clip by its type and passes it to AudioManager as a sound effect without delay.
 */
#include "framework/audio/AudioClipManager.h"

#include "foundation/logging/Debugger.h"
#include "framework/audio/AudioManager.h"

namespace game {

Ref<AudioClip> AudioClipResource::GetAudioClip(EAudioClipType clipType) const {
    Ref<AudioClip> clip;
    if (clipType == EAudioClipType::ClickButton)
        clip = m_buttonClip.m_audioClip;
    else
        Debugger::LogError("获取AudioClip数据失败:{0}", clipType);
    // A type without a branch above is logged a second time here; a known type whose clip is unset
    // is logged only here.
    if (!clip)
        Debugger::LogError("AudioClip为空:{0}", clipType);
    return clip;
}

void AudioClipManager::PlayAudio(EAudioClipType audioClipType) const {
    if (const Ref<AudioClip> clip = m_resource.GetAudioClip(audioClipType))
        AudioManager::Instance().PlaySoundEffect(clip);
}

} // namespace game
