/*
 * Synthesises sound clips from lists of voices. Each voice is checked and then added sample by
 * sample to a common float mix, which grows to hold the latest end. Only when all voices are in is
 * the mix scaled to 16 bits, so voice volumes matter relative to each other and the sound's own
 * volume sets the final peak.
 */
#include "bake/Sounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"

#include <random>

namespace bake {

namespace {

constexpr float kLongestSound = 60;
constexpr float kRate = AudioClip::kSampleRate;

enum class EWave { Sine, Triangle, Square, Saw, Noise };
BOOST_DESCRIBE_ENUM(EWave, Sine, Triangle, Square, Saw, Noise)

struct Tone {
    // Times are in seconds and pitches in periods per second. Without an endPitch the pitch stays
    // constant.
    EWave wave = EWave::Sine;
    float pitch = 440;
    std::optional<float> endPitch;
    float start = 0;
    float attack = 0.001f;
    float length = 0.1f;
    float volume = 1;
};
BOOST_DESCRIBE_STRUCT(Tone, (), (wave, pitch, endPitch, start, attack, length, volume))

/// `phase` runs from 0 to 1 over one period.
float WaveAt(EWave wave, float phase, std::minstd_rand& noise) {
    switch (wave) {
    case EWave::Sine: return std::sin(2 * kPi * phase);
    case EWave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case EWave::Square: return phase < 0.5f ? 1.f : -1.f;
    case EWave::Saw: return 2 * phase - 1;
    case EWave::Noise: break;
    }
    return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

Tone ReadTone(const Value& data) {
    const auto tone = Read<Tone>(data);
    // The conditions are written as negations so that a NaN, which fails every comparison, is
    // refused too.
    if (!(tone.start >= 0 && tone.attack > 0 && tone.length > 0 && tone.start + tone.length <= kLongestSound))
        data.Fail("a voice needs an attack and a length, and must lie within the first minute");
    if (!(tone.pitch > 0 && tone.endPitch.value_or(1) > 0))
        data.Fail("a pitch must be above 0");
    return tone;
}

void AddTone(const Tone& tone, std::vector<float>& mix) {
    const auto first = static_cast<size_t>(tone.start * kRate);
    const auto count = static_cast<size_t>(tone.length * kRate);
    mix.resize(std::max(mix.size(), first + count));
    // The pitch glides by equal ratios in equal times: from 440 to 880 it passes about 622
    // halfway, not 660.
    const float glide = tone.endPitch.value_or(tone.pitch) / tone.pitch;
    // Default seeding gives a noise voice the same samples in every bake.
    std::minstd_rand noise;
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate;
        const float progress = time / tone.length;
        // The fade spans the whole length, not just what follows the attack; halfway through it
        // has fallen to an eighth.
        const float envelope = Clamp01(time / tone.attack) * std::pow(1 - progress, 3.f);
        mix[first + i] += tone.volume * envelope * WaveAt(tone.wave, phase, noise);
        // The phase is accumulated because the pitch changes underway; computing it from the time
        // and the current pitch would make the wave jump.
        phase = glm::fract(phase + tone.pitch * std::pow(glide, progress) / kRate);
    }
}

std::vector<int16_t> Synthesise(const Value& sound) {
    sound.AllowKeys({"volume", "voices"});
    std::vector<float> mix;
    for (const Value& voice : sound.Require("voices").Items())
        AddTone(ReadTone(voice), mix);

    float peak = 0;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    // Also catches an empty list of voices, and keeps the division below from dividing by zero.
    if (peak == 0)
        sound.Fail("the sound is silent");

    // The loudest sample lands on volume times 32767, so however many voices overlap, the sum fits
    // 16 bits.
    const float gain = Clamp01(Read(sound["volume"], 1.f)) * INT16_MAX / peak;
    std::vector<int16_t> samples;
    for (const float sample : mix)
        samples.push_back(static_cast<int16_t>(std::lround(sample * gain)));
    return samples;
}

} // namespace

void BakeSounds(Bakery& bakery) {
    for (const ContentFile& file : bakery.List("sounds", ".yaml")) {
        bakery.Attempt(
            [&] { bakery.AddAsset("Audios/" + file.name, "AudioClip", Value::BlobOf(Synthesise(file.ReadYaml()))); });
    }
}

} // namespace bake
