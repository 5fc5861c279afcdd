#pragma once

#include "engine/animation/Animation.h"
#include "ui/widgets/VormiUIBase.h"

namespace game {

enum class EClipDirection { Forward, Backward };

/// Plays a clip from its start or from its end; without a name, the default clip.
void PlayWholeClip(Animation& animation, std::string_view clipname, EClipDirection direction);

/// Plays the clips of its object's `Animation` either way, and reports their ends.
class VormiAnimation final : public VormiUIBase {
public:
    enum class PlayMode { None, Forward, Backward, Pause, Resume };
    enum class AnimationState { None, Playing, Finished };

    VormiAnimation() : VormiUIBase("VormiBase - Animation") {}

    const std::vector<std::string>& Clips() const { return m_clips; }
    AnimationState AnimState() const { return m_state; }

    /// Without a name, the default clip. Only what is started here is reported when it ends.
    void Play(PlayMode mode, std::string clipname = {});
    void PlayNone(std::string_view clipname);
    void PlayForward(std::string_view clipname);
    void PlayBackward(std::string_view clipname);
    void Pause(std::string_view clipname);
    void Resume(std::string_view clipname);
    /// Leaves the object in the clip's first pose.
    void Rewind(std::string_view clipname);

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    void CreationStep() override;
    void FrameStep() override;

    std::function<void()> OnForwardFinished;
    std::function<void()> OnBackwardFinished;

private:
    /// Null, with an error in the log, when the animation or the clip is missing.
    engine::AnimationState* ClipFor(std::string_view operation, std::string_view clipname);
    void AnimationFinished();

    Ref<Animation> m_animation;
    std::vector<std::string> m_clips;
    PlayMode m_mode = PlayMode::None;
    AnimationState m_state = AnimationState::None;
    float m_pauseTime = 0;
    PlayMode m_lastMode = PlayMode::None;
};

} // namespace game
