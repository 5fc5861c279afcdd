/*
 * Checks the stored settings of AudioManager and how sound effects come and go. The manager reads
 * the preferences when its instance is first made, so a test that needs stored values writes them
 * before that. Each playing effect is a child of the manager's audio object, which makes the child
 * count the measure of what plays.
 */
#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "framework/audio/AudioClipManager.h"
#include "framework/audio/AudioManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Audio : public support::GameTest {
protected:
    static int EffectsPlaying() { return AudioManager::Instance().AudioSourceGo().GetTransform().ChildCount(); }

    Preferences& prefs = Host::Current().Prefs();
};

TEST_F(Audio, RestoresItsSettingsAndStoresEachChange) {
    prefs.SetFloat("BGMVolumeRatio", 0.8f);
    // Neither 0 nor 1: it is taken as off and stored again as 0. The effect switch is missing and
    // gets its default of 1.
    prefs.SetInt("BGMSwitch", 2);
    AudioManager& audio = AudioManager::Instance();
    EXPECT_TRUE(audio.BGMAudio().Mute());
    EXPECT_EQ(prefs.GetInt("BGMSwitch", -1), 0);
    EXPECT_EQ(prefs.GetInt("SoundEffectSwitch", -1), 1);

    audio.SetVolumeRatio(0.5f);
    // The overall ratio multiplies that of each kind: 0.5 x 0.8 = 0.4 for music and 0.5 x 1 for
    // effects. A ratio above 1 is stored as 1.
    EXPECT_FLOAT_EQ(audio.BGMVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio.SoundEffectVolume(), 0.5f);
    audio.SetVolumeRatio(1.7f);
    EXPECT_EQ(prefs.GetFloat("VolumeRatio"), 1);
}

TEST_F(Audio, LetsEffectsOverlapAndClearsThemAway) {
    StartSystems();
    AudioClipManager::Instance().PlayAudio(EAudioClipType::ClickButton);
    AudioManager::Instance().PlaySoundEffect("Click");
    // The 2 is a delay in seconds. This effect is absent from the first count, still absent at 1.5
    // s, and appears within the next second.
    AudioManager::Instance().PlaySoundEffect("Click", 2);
    AudioManager::Instance().PlaySoundEffect("NoSuchClip");
    EXPECT_EQ(EffectsPlaying(), 2);
    RunSeconds(1.5);
    EXPECT_EQ(EffectsPlaying(), 0);
    EXPECT_TRUE(RunUntil([] { return EffectsPlaying() == 1; }, 1));
}

TEST_F(Audio, PlaysNoEffectWhileTheyAreOff) {
    AudioManager& audio = AudioManager::Instance();
    // Outer spaces and trailing backslashes are trimmed off the path.
    audio.SetSoundEffectPath(R"( Audios\\ )");
    EXPECT_EQ(audio.SoundEffectPath(), "Audios");
    EXPECT_TRUE(audio.PlayLongSoundEffect("Click"));
    audio.SetSoundEffectSwitch(false);
    audio.PlaySoundEffect("Click");
    EXPECT_EQ(EffectsPlaying(), 0);
    EXPECT_FALSE(audio.PlayLongSoundEffect("Click"));
}

TEST_F(Audio, StoresAllFiveSettingsOnItsFirstStart) {
    AudioManager& audio = AudioManager::Instance();
    // The fallback of -1 tells a key that was stored from one that is missing.
    for (const char* key : {"VolumeRatio", "BGMVolumeRatio", "SoundEffectVolumeRatio"})
        EXPECT_EQ(prefs.GetFloat(key, -1), 1) << key;
    for (const char* key : {"BGMSwitch", "SoundEffectSwitch"})
        EXPECT_EQ(prefs.GetInt(key, -1), 1) << key;
    EXPECT_TRUE(audio.BGMSwitch());
    EXPECT_TRUE(audio.SoundEffectSwitch());
}

TEST_F(Audio, LogsAClickSoundThatItHasNoClipFor) {
    StartSystems();
    AudioClipManager::Instance().PlayAudio(EAudioClipType{1});
    // The failed lookup logs one error and the attempt to play the empty clip another.
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_THAT(Logged(), testing::HasSubstr("获取AudioClip数据失败:"));
    EXPECT_THAT(Logged(), testing::HasSubstr("AudioClip为空:"));
    EXPECT_EQ(EffectsPlaying(), 0);
}

} // namespace
} // namespace game
