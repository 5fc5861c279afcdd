#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/GameObject.h"

#include <list>

namespace engine {

/// Plays its clip, and any number of one-shots over it. It falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    /// The clip and looping count from the next `Play`.
    Ref<AudioClip> Clip() const { return m_clip; }
    void SetClip(Ref<AudioClip> clip) { m_clip = clip; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    /// From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);

    /// Starts the clip from its beginning. Without a clip it only stops the last one.
    void Play();
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;

    void DisableStep() override { Stop(); }

private:
    struct OneShot {
        OneShot(const AudioClip& clip, float sourceVolume, float scale)
            : voice(clip, sourceVolume * scale, false), volumeScale(scale) {}

        Voice voice;
        float volumeScale;
    };

    float HeardVolume() const { return m_mute ? 0 : m_volume; }
    void UpdateVolumes();

    Ref<AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_mute = false;

    std::optional<Voice> m_voice;
    std::list<OneShot> m_oneShots;

    AUTHORED_FIELDS(AudioSource, Component, m_clip, m_volume, m_loop, m_mute)
};

} // namespace engine
