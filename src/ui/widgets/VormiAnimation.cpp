/*
 * Plays the clips of an animation component forward or backward, with pause, resume and a callback
 * at the end. `Play` records the mode and the state and hands over to one method per mode, which
 * gets its clip through `ClipFor`. `FrameStep` then watches for the component to stop while the
 * state is still Playing, and `AnimationFinished` picks the callback by the mode.
 */
#include "ui/widgets/VormiAnimation.h"

#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"

namespace game {
namespace {

void LogBrokenClip() {
    Debugger::LogError("[VormiAnimation] 检查！做东西太随意！Animation都是坏的，clip有问题！");
}

} // namespace

// A backward run starts at the clip's end with speed -1: a clip of length 2 goes from time 2 to 0.
// Time and speed are both set, so nothing remains of an earlier run in the other direction.
void PlayWholeClip(Animation& animation, std::string_view clipname, EClipDirection direction) {
    if (AnimationState* clip = animation.State(clipname)) {
        clip->time = direction == EClipDirection::Forward ? 0 : clip->Length();
        clip->speed = direction == EClipDirection::Forward ? 1 : -1;
    }
    animation.Play(clipname);
}

void VormiAnimation::Play(PlayMode mode, std::string clipname) {
    if (clipname.empty() && !(m_animation && m_animation->Clip()))
        return LogBrokenClip();
    if (clipname.empty())
        clipname = m_animation->State()->Name();
    m_mode = mode;
    // Set before the switch, because `Rewind` and a failed lookup in `ClipFor` put the state back
    // to None.
    m_state = AnimationState::Playing;
    switch (mode) {
    case PlayMode::None: return PlayNone(clipname);
    case PlayMode::Forward: return PlayForward(clipname);
    case PlayMode::Backward: return PlayBackward(clipname);
    case PlayMode::Pause: return Pause(clipname);
    case PlayMode::Resume: return Resume(clipname);
    }
    Debugger::LogError("[VormiAnimation] 请检查：没选模式，正播还是反播啊，或者不播");
}

void VormiAnimation::PlayNone(std::string_view clipname) {
    Rewind(clipname);
    m_pauseTime = 0;
}

void VormiAnimation::PlayForward(std::string_view clipname) {
    if (!ClipFor("PlayForward", clipname))
        return;
    m_lastMode = PlayMode::Forward;
    m_pauseTime = 0;
    PlayWholeClip(*m_animation, clipname, EClipDirection::Forward);
}

void VormiAnimation::PlayBackward(std::string_view clipname) {
    if (!ClipFor("PlayBackward", clipname))
        return;
    m_lastMode = PlayMode::Backward;
    m_pauseTime = 0;
    PlayWholeClip(*m_animation, clipname, EClipDirection::Backward);
}

void VormiAnimation::Pause(std::string_view clipname) {
    if (const auto* clip = ClipFor("Pause", clipname)) {
        // Paused at 0.4, the clip goes on from 0.4 in `Resume`. `FrameStep` takes the stop for an
        // end, but the mode is Pause by then, so no callback runs.
        m_pauseTime = clip->time;
        m_animation->Stop(clipname);
    }
}

void VormiAnimation::Resume(std::string_view clipname) {
    if (auto* clip = ClipFor("Resume", clipname)) {
        // Restores the direction from before the pause, so that the end calls the right callback.
        m_mode = m_lastMode;
        clip->time = m_pauseTime;
        m_animation->Play(clipname);
    }
}

void VormiAnimation::Rewind(std::string_view clipname) {
    if (!ClipFor("Rewind", clipname))
        return;
    m_state = AnimationState::None;
    PlayWholeClip(*m_animation, clipname, EClipDirection::Forward);
    // The clip plays just long enough for its first frame to be applied. The state None keeps
    // `FrameStep` from reporting the stop.
    m_animation->Sample();
    m_animation->Stop(clipname);
}

void VormiAnimation::CreationStep() {
    Fetch(m_animation, VGUIType::Animation);
    if (!m_animation)
        return Debugger::LogError("Awake m_animation is null");
    for (const engine::AnimationState& clip : m_animation->States())
        m_clips.push_back(clip.Name());
}

void VormiAnimation::FrameStep() {
    if (m_state == AnimationState::Playing && m_animation && !m_animation->IsPlaying())
        AnimationFinished();
}

AnimationState* VormiAnimation::ClipFor(std::string_view operation, std::string_view clipname) {
    if (!m_animation) {
        Debugger::LogError("{0} m_animation is null", operation);
        return nullptr;
    }
    // Within the class, plain `AnimationState` is the playback state, so the toolkit's type needs
    // `engine::`.
    engine::AnimationState* clip = m_animation->State(clipname);
    if (!clip) {
        // A clip that never played has no end to report.
        m_state = AnimationState::None;
        LogBrokenClip();
    }
    return clip;
}

void VormiAnimation::AnimationFinished() {
    // Set before the callback, so that a callback can start the next clip without its Playing
    // being overwritten.
    m_state = AnimationState::Finished;
    if (m_mode == PlayMode::None)
        Debugger::LogWarning("[VormiAnimation]  None状态没有回调！！");
    else if (m_mode == PlayMode::Forward)
        CallIfSet(OnForwardFinished);
    else if (m_mode == PlayMode::Backward)
        CallIfSet(OnBackwardFinished);
}

} // namespace game
