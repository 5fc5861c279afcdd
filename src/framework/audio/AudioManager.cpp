/*
 * Computes volumes from three stored ratios, loads clips by folder and name, and plays them. Music
 * runs on one looping source, whose mute flag is the music switch itself. An effect gets a new
 * object and source, and reads the volume and the switch only as it starts. The holder object and
 * the music source are made on demand, so restoring the settings in CreationStep can already
 * create them.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "foundation/resources/ResLoader.h"
#include "framework/root/GameRoot.h"

namespace game {
namespace {

Preferences& Prefs() {
    return Host::Current().Prefs();
}

// For blank text find_first_not_of gives npos, so the first step cuts everything; then npos + 1
// wraps to 0 and the result is empty.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string AsFolder(std::string_view path) {
    path = Trimmed(path);
    // The pair goes before the single one, so up to three trailing backslashes are cut, and the
    // text is trimmed after each cut. Separators inside the path stay.
    for (const std::string_view separator : {"\\\\", "\\"}) {
        if (path.ends_with(separator))
            path = Trimmed(path.substr(0, path.size() - separator.size()));
    }
    return std::string(path);
}

Ref<AudioClip> LoadClip(const std::string& folder, std::string_view name) {
    // Folder Audios and name Click give Audios\Click; an empty folder leaves the bare name,
    // without a leading separator.
    return ResLoader::Load<AudioClip>(folder.empty() ? std::string(name) : Format("{0}\\{1}", folder, name));
}

} // namespace

void AudioManager::CreationStep() {
    VessaSingleton::CreationStep();
    // A second instance stops here, before it can write to the stored settings.
    if (!IsTheInstance())
        return;
    // Each setter multiplies by the ratios known so far, so the volumes are final only after all
    // three. With 0.5 stored for the master and 0.4 for the music, the music volume is first 0.5 *
    // 1 = 0.5, then 0.5 * 0.4 = 0.2.
    SetVolumeRatio(Prefs().GetFloat("VolumeRatio", 1));
    SetBGMVolumeRatio(Prefs().GetFloat("BGMVolumeRatio", 1));
    SetSoundEffectVolumeRatio(Prefs().GetFloat("SoundEffectVolumeRatio", 1));
    SetBGMSwitch(Prefs().GetInt("BGMSwitch", 1) == 1);
    SetSoundEffectSwitch(Prefs().GetInt("SoundEffectSwitch", 1) == 1);
}

void AudioManager::SetVolumeRatio(float ratio) {
    m_volumeRatio = Clamp01(ratio);
    SetBGMVolume(m_volumeRatio * m_BGMVolumeRatio);
    SetSoundEffectVolume(m_volumeRatio * m_soundEffectVolumeRatio);
    Prefs().SetFloat("VolumeRatio", m_volumeRatio);
}

void AudioManager::SetBGMVolumeRatio(float ratio) {
    m_BGMVolumeRatio = Clamp01(ratio);
    SetBGMVolume(m_volumeRatio * m_BGMVolumeRatio);
    Prefs().SetFloat("BGMVolumeRatio", m_BGMVolumeRatio);
}

void AudioManager::SetSoundEffectVolumeRatio(float ratio) {
    m_soundEffectVolumeRatio = Clamp01(ratio);
    SetSoundEffectVolume(m_volumeRatio * m_soundEffectVolumeRatio);
    Prefs().SetFloat("SoundEffectVolumeRatio", m_soundEffectVolumeRatio);
}

bool AudioManager::BGMSwitch() {
    return !BGMAudio().Mute();
}

void AudioManager::SetBGMSwitch(bool on) {
    BGMAudio().SetMute(!on);
    Prefs().SetInt("BGMSwitch", on);
}

void AudioManager::SetSoundEffectSwitch(bool on) {
    m_soundEffectSwitch = on;
    Prefs().SetInt("SoundEffectSwitch", on);
}

void AudioManager::Destroy() {
    Prefs().SetFloat("VolumeRatio", m_volumeRatio);
    Prefs().SetFloat("BGMVolumeRatio", m_BGMVolumeRatio);
    Prefs().SetFloat("SoundEffectVolumeRatio", m_soundEffectVolumeRatio);
    Prefs().SetInt("BGMSwitch", BGMSwitch());
    Prefs().SetInt("SoundEffectSwitch", m_soundEffectSwitch);
}

float AudioManager::BGMVolume() {
    return BGMAudio().Volume();
}

void AudioManager::SetBGMVolume(float volume) {
    BGMAudio().SetVolume(Clamp01(volume));
}

void AudioManager::SetBGMFolderPath(std::string_view path) {
    m_BGMFolderPath = AsFolder(path);
}

void AudioManager::SetSoundEffectPath(std::string_view path) {
    m_SoundEffectPath = AsFolder(path);
}

Ref<AudioClip> AudioManager::LoadBGM(std::string_view audioName) const {
    return LoadClip(m_BGMFolderPath, audioName);
}

Ref<AudioClip> AudioManager::LoadSoundEffect(std::string_view audioName) const {
    return LoadClip(m_SoundEffectPath, audioName);
}

void AudioManager::PlayBGM(std::string_view audioName) {
    AudioSource& music = BGMAudio();
    music.SetClip(LoadBGM(audioName));
    music.SetLoop(true);
    music.Play();
}

void AudioManager::StopBGM() {
    BGMAudio().Stop();
}

void AudioManager::PlaySoundEffect(std::string_view audioName, float delay) {
    // The clip is loaded now, not after the delay, so a later change of folder does not affect it.
    PlaySoundEffect(LoadSoundEffect(audioName), delay);
}

void AudioManager::PlaySoundEffect(Ref<AudioClip> clip, float delay) {
    StartRoutine(RunSoundEffect(clip, delay));
}

Routine AudioManager::RunSoundEffect(Ref<AudioClip> clip, float delay) {
    if (delay > 0)
        co_await Seconds{delay};
    // The switch and the volume are read here, after the delay, so turning effects off meanwhile
    // keeps this one silent.
    const Ref<AudioSource> source = StartEffectSource(clip, AudioSourceGo().GetTransform());
    // An empty source, from a missing clip, effects being off or an object destroyed elsewhere,
    // ends the wait at once.
    co_await Until{[&] { return !source || !source->IsPlaying(); }};
    // The qualified name is needed: plain Destroy would find the member that stores the settings.
    if (source)
        engine::Destroy(source->Owner());
}

Ref<AudioSource> AudioManager::PlayLongSoundEffect(std::string_view audioName) {
    return PlayLongSoundEffect(LoadSoundEffect(audioName));
}

Ref<AudioSource> AudioManager::PlayLongSoundEffect(Ref<AudioClip> clip) {
    // Without a parent the object is not tied to the manager's holder, and no routine here removes
    // it.
    return StartEffectSource(clip, nullptr);
}

Ref<AudioSource> AudioManager::StartEffectSource(Ref<AudioClip> clip, Ref<Transform> parent) const {
    if (!clip || !m_soundEffectSwitch)
        return {};
    const Ref<AudioSource> source = GameObject::Create(clip->Name(), parent)->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(m_soundEffectVolume);
    source->Play();
    return source;
}

GameObject& AudioManager::AudioSourceGo() {
    if (!m_audioSourceGo) {
        const Ref<GameRoot> root = GameRoot::Existing();
        m_audioSourceGo = GameObject::Create("AudioManager", root ? &root->GetTransform() : nullptr);
        m_audioListener = m_audioSourceGo->AddComponent<engine::AudioListener>();
    }
    return *m_audioSourceGo;
}

AudioSource& AudioManager::BGMAudio() {
    if (!m_BGMAudio) {
        m_BGMAudio = AudioSourceGo().AddComponent<AudioSource>();
        m_BGMAudio->SetLoop(true);
    }
    return *m_BGMAudio;
}

} // namespace game
