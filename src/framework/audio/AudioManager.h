#pragma once

#include "foundation/VessaSingleton.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
} // namespace engine

namespace game {

/// Music and sound effects, under five settings of the player's. Each setting is stored as soon as it changes.
class AudioManager : public VessaSingleton<AudioManager> {
public:
    /// The ratios lie between 0 and 1. The master ratio scales the other two.
    float VolumeRatio() const { return m_volumeRatio; }
    void SetVolumeRatio(float ratio);
    float BGMVolumeRatio() const { return m_BGMVolumeRatio; }
    void SetBGMVolumeRatio(float ratio);
    float SoundEffectVolumeRatio() const { return m_soundEffectVolumeRatio; }
    void SetSoundEffectVolumeRatio(float ratio);
    bool BGMSwitch();
    void SetBGMSwitch(bool on);
    bool SoundEffectSwitch() const { return m_soundEffectSwitch; }
    void SetSoundEffectSwitch(bool on);
    /// Stores all five settings again.
    void Destroy();

    /// The volumes that follow from the ratios. Setting one lasts until a ratio changes, and is not stored.
    float BGMVolume();
    void SetBGMVolume(float volume);
    float SoundEffectVolume() const { return m_soundEffectVolume; }
    void SetSoundEffectVolume(float volume) { m_soundEffectVolume = Clamp01(volume); }

    /// The resource folders in which clips are looked up by name.
    const std::string& BGMFolderPath() const { return m_BGMFolderPath; }
    void SetBGMFolderPath(std::string_view path);
    const std::string& SoundEffectPath() const { return m_SoundEffectPath; }
    void SetSoundEffectPath(std::string_view path);
    Ref<AudioClip> LoadBGM(std::string_view audioName) const;
    Ref<AudioClip> LoadSoundEffect(std::string_view audioName) const;

    void PlayBGM(std::string_view audioName);
    void StopBGM();
    /// Effects overlap freely: each plays on an object of its own, which goes when the sound ends.
    void PlaySoundEffect(std::string_view audioName, float delay = 0);
    void PlaySoundEffect(Ref<AudioClip> clip, float delay = 0);
    /// The caller owns the source's object. Empty when there is no clip or effects are off.
    Ref<AudioSource> PlayLongSoundEffect(std::string_view audioName);
    Ref<AudioSource> PlayLongSoundEffect(Ref<AudioClip> clip);

    /// Holds the listener, the music source and the effects' objects. Made on first use, like the music source.
    GameObject& AudioSourceGo();
    AudioSource& BGMAudio();
    void SetBGMAudio(Ref<AudioSource> source) { m_BGMAudio = source; }
    Ref<engine::AudioListener> AudioListener() const { return m_audioListener; }
    void SetAudioListener(Ref<engine::AudioListener> listener) { m_audioListener = listener; }

    void CreationStep() override;

private:
    Routine RunSoundEffect(Ref<AudioClip> clip, float delay);
    Ref<AudioSource> StartEffectSource(Ref<AudioClip> clip, Ref<Transform> parent) const;

    Ref<GameObject> m_audioSourceGo;
    Ref<engine::AudioListener> m_audioListener;
    Ref<AudioSource> m_BGMAudio;
    bool m_soundEffectSwitch = true;
    std::string m_BGMFolderPath = "Audios";
    std::string m_SoundEffectPath = "Audios";
    float m_volumeRatio = 1;
    float m_BGMVolumeRatio = 1;
    float m_soundEffectVolumeRatio = 1;
    float m_soundEffectVolume = 1;
};

} // namespace game
