#pragma once

#include "engine/animation/AnimationDriver.h"

#include <deque>

namespace engine {

/// `Default` does as the clip says.
enum class EWrapMode { Default, Once, Loop };
/// What starting a clip stops.
enum class EPlayMode { StopSameLayer, StopAll };

/// One clip of an `Animation` and how it plays there.
class AnimationState {
public:
    AnimationState(std::string name, Ref<AnimationClip> clip) : m_name(std::move(name)), m_clip(clip) {}

    const std::string& Name() const { return m_name; }
    Ref<AnimationClip> Clip() const { return m_clip; }
    float Length() const { return m_clip->Length(); }

    /// From now on it moves only what lies in or below the transforms given so.
    void AddMixingTransform(Ref<Transform> root);

    float time = 0;
    /// Negative to play backward.
    float speed = 1;
    /// Higher layers are laid over lower ones.
    int layer = 0;
    EWrapMode wrapMode = EWrapMode::Default;

private:
    friend class Animation;

    bool Loops() const;
    void Stop();

    std::string m_name;
    Ref<AnimationClip> m_clip;
    std::vector<Ref<Transform>> m_mixingTransforms;
    std::optional<BoundClip> m_bound;
    bool m_isPlaying = false;
};

/// Plays clips by name, seen or not. Where a name may be left out, it means the default clip.
class Animation final : public AnimationDriver {
public:
    /// The default clip: the first of the authored ones unless it was set.
    Ref<AnimationClip> Clip() const;
    /// Adds the clip too when it is new.
    void SetClip(Ref<AnimationClip> clip);
    /// Replaces any clip of that name.
    void AddClip(Ref<AnimationClip> clip, const std::string& name);
    Ref<AnimationClip> GetClip(std::string_view name);

    /// In the order they were added. They stay where they are for as long as the component lives.
    std::deque<AnimationState>& States();
    /// Null when there is no such clip.
    AnimationState* State(std::string_view name = {});

    /// Plays on from the state's `time`. False, with an error in the log, when there is no such clip.
    bool Play(std::string_view name = {}, EPlayMode mode = EPlayMode::StopSameLayer);
    bool CrossFade(std::string_view name, float seconds, EPlayMode mode = EPlayMode::StopSameLayer);
    /// Stopping rewinds, as reaching the end does; the object keeps its pose.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name = {});
    /// Poses the object at once as the playing clips stand.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name);
    /// Unlike `IsPlaying`, true too in the frame in which the last clip reached its end.
    bool PosedThisFrame() const;

    void EnableStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    void Advance(float seconds) override;
    std::vector<AnimationState*> PlayingByLayer();
    const BoundClip& Bound(AnimationState& state);

    std::vector<Ref<AnimationClip>> m_clips;
    Ref<AnimationClip> m_clip;
    /// Starts the default clip whenever the component is enabled.
    bool m_playAutomatically = false;

    std::deque<AnimationState> m_states;
    int64_t m_lastPosedFrame = -1;

    AUTHORED_FIELDS(Animation, Component, m_clips, m_clip, m_playAutomatically)
};

} // namespace engine
