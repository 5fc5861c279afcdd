#pragma once

#include "engine/assets/Asset.h"

namespace engine {

/// A sound, held whole: one channel of 16-bit samples.
class AudioClip final : public Asset {
public:
    static constexpr int kSampleRate = 44100;
    /// Shared with whatever plays them, so unloading a clip cannot pull them from under the mixer.
    using Samples = std::shared_ptr<const std::vector<int16_t>>;

    const Samples& GetSamples() const { return m_samples; }
    float Length() const { return static_cast<float>(m_samples->size()) / kSampleRate; }

    void Read(const Value& data) override {
        m_samples = std::make_shared<const std::vector<int16_t>>(data.AsBlobOf<int16_t>());
    }

private:
    Samples m_samples = std::make_shared<const std::vector<int16_t>>();
};

} // namespace engine
