/*
 * Checks that sounds keep their timing without a device, that a source's settings reach SDL_mixer,
 * and that a baked sound has the samples its description asks for. The driver is chosen through
 * the environment, so it must be set before an AudioDevice is constructed.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>

namespace {

using namespace engine;

class Audio : public support::EngineTest {
protected:
    Ref<AudioSource> m_source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    Ref<AudioClip> m_click = Resources::Load<AudioClip>("Audios/Click");
};

TEST_F(Audio, WithoutADeviceSoundsStillLastTheirLength) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const AudioDevice device;
    EXPECT_FALSE(AudioDevice::IsOpen());

    m_source->PlayOneShot(m_click);
    // Still playing at half its length, and over once another full length has passed.
    RunSeconds(m_click->Length() / 2);
    EXPECT_TRUE(m_source->IsPlaying());
    RunSeconds(m_click->Length() + 0.05);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Audio, ALoopReachesTheMixerAtItsVolumeUntilItsObjectGoes) {
    // SDL's dummy driver needs no hardware, yet the mixer has real channels to inspect.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    m_source->SetClip(m_click);
    m_source->SetLoop(true);
    m_source->SetVolume(0.5f);
    m_source->Play();
    RunSeconds(1);
    EXPECT_TRUE(m_source->IsPlaying());
    // Stops the test here if nothing plays, since channel 0 might then have no chunk to read.
    ASSERT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_GetChunk(0)->volume, MIX_MAX_VOLUME / 2);

    m_source->SetMute(true);
    EXPECT_EQ(Mix_GetChunk(0)->volume, 0);
    DestroyNow(m_source->Owner());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, TheBakerSynthesisesPitchLengthAndVolume) {
    const support::BakedContent content(
        {std::pair{"sounds/Beep.yaml", "{volume: 0.5, voices: [{pitch: 1000, length: 0.5}]}"}});
    ASSERT_EQ(content.Errors(), "");
    const std::vector<int16_t>& samples = *Resources::Load<AudioClip>("Audios/Beep")->GetSamples();
    ASSERT_EQ(samples.size(), AudioClip::kSampleRate / 2);
    EXPECT_NEAR(std::ranges::max(samples), INT16_MAX / 2, 200);
    EXPECT_EQ(samples.back(), 0);

    int periods = 0;
    // Counts upward zero crossings in the first tenth of a second: 1000 a second make 100, give or
    // take one at the edges.
    for (size_t i = 1; i < AudioClip::kSampleRate / 10; ++i)
        periods += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(periods, 100, 1);
}

} // namespace
