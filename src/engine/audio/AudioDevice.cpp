#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

constexpr int kBufferSamples = 512;
constexpr int kMixerChannels = 32;
/// A sound leaves the mixer up to a buffer after it was started, and must not lose its tail.
constexpr double kLatency = 2.0 * kBufferSamples / AudioClip::kSampleRate;

} // namespace

AudioDevice::AudioDevice() {
    // No change of format is allowed, so SDL converts for the device and clips play as they are.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kMixerChannels);
}

AudioDevice::~AudioDevice() {
    if (IsOpen())
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

Voice::Voice(const AudioClip& clip, float volume, bool loop)
    : m_samples(clip.GetSamples()), m_endTime(loop ? INFINITY : Time::Real() + clip.Length() + kLatency) {
    if (!AudioDevice::IsOpen() || m_samples->empty())
        return;
    // The mixer only reads the samples.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(m_samples->data()));
    m_chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(m_samples->size() * sizeof(int16_t)));
    SetVolume(volume);
    if (m_chunk)
        Mix_PlayChannel(-1, m_chunk, loop ? -1 : 0);
}

Voice::~Voice() {
    // Freeing a chunk halts the channel that plays it.
    if (m_chunk)
        Mix_FreeChunk(m_chunk);
}

bool Voice::IsPlaying() const {
    return Time::Real() < m_endTime;
}

void Voice::SetVolume(float volume) {
    if (m_chunk)
        Mix_VolumeChunk(m_chunk, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

} // namespace engine
