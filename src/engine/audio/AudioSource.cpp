/*
 * Plays a main clip in one voice and one-shots beside it. The setters for volume and mute pass the
 * new heard volume on to voices that are already playing.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    UpdateVolumes();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    UpdateVolumes();
}

void AudioSource::Play() {
    // Cuts off the current playing first, even when there is no clip to start.
    m_voice.reset();
    if (m_clip)
        m_voice.emplace(*m_clip, HeardVolume(), m_loop);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    // Finished one-shots are cleared out here, so repeated calls do not pile up dead voices.
    m_oneShots.remove_if([](const OneShot& shot) { return !shot.voice.IsPlaying(); });
    if (clip)
        m_oneShots.emplace_back(*clip, HeardVolume(), volumeScale);
}

void AudioSource::Stop() {
    m_voice.reset();
    m_oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (m_voice && m_voice->IsPlaying()) ||
           std::ranges::any_of(m_oneShots, [](const OneShot& shot) { return shot.voice.IsPlaying(); });
}

void AudioSource::UpdateVolumes() {
    if (m_voice)
        m_voice->SetVolume(HeardVolume());
    // Each one-shot keeps its own scale: a heard volume of 0.5 and a scale of 0.4 give 0.2.
    for (OneShot& shot : m_oneShots)
        shot.voice.SetVolume(HeardVolume() * shot.volumeScale);
}

} // namespace engine
