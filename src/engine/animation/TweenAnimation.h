#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/core/Event.h"

namespace engine {

/// An authored motion of one property between two values; see docs/formats/animations.md.
class TweenAnimation final : public AnimationDriver {
public:
    /// Jumps to the first value and plays, delay included.
    void Restart();
    bool IsPlaying() const { return m_isPlaying; }
    Event<>& OnComplete() { return m_onComplete; }

    void EnableStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    void Advance(float seconds) override;
    std::unique_ptr<AnimationClip> MakeClip() const;

    std::string m_track;
    Value m_from;
    Value m_to;
    float m_delay = 0;
    float m_duration = 0.3f;
    EEase m_ease = EEase::OutQuad;
    /// The animation event that the object's components get on completion, if any.
    std::string m_event;
    /// Restarts whenever the component is enabled.
    bool m_autoPlay = false;

    std::unique_ptr<AnimationClip> m_clip;
    BoundClip m_bound;
    float m_time = 0;
    bool m_isPlaying = false;
    Event<> m_onComplete;

    AUTHORED_FIELDS(TweenAnimation, Component, m_track, m_from, m_to, m_delay, m_duration, m_ease, m_event, m_autoPlay)
};

} // namespace engine
