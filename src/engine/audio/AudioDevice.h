#pragma once

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

/// The machine's sound output, open for as long as this lives. Without one the game runs the same, in silence.
class AudioDevice {
public:
    /// A machine that has none is noted in the log.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static bool IsOpen();
};

/// One playing of a clip; destroying it cuts the sound off.
class Voice {
public:
    Voice(const AudioClip& clip, float volume, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// By the engine's clock, so that the answer is the same with or without a device.
    bool IsPlaying() const;
    void SetVolume(float volume);

private:
    AudioClip::Samples m_samples;
    double m_endTime;
    Mix_Chunk* m_chunk = nullptr;
};

} // namespace engine
