/*
 * Plays one property's change by turning the authored fields into a clip with a single track of
 * two keys. The first `Restart` builds and binds that clip, later ones reuse it, and `Advance`
 * poses the object, sends events and raises completion on arrival.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/core/Format.h"

namespace engine {

void TweenAnimation::Restart() {
    if (!m_clip) {
        m_clip = MakeClip();
        m_bound = m_pose.Bind(m_clip.get(), Owner());
    }
    m_time = 0;
    m_isPlaying = true;
    m_pose.Blend(m_bound, 0);
    m_pose.Apply(0);
}

void TweenAnimation::EnableStep() {
    AnimationDriver::EnableStep();
    if (m_autoPlay)
        Restart();
}

void TweenAnimation::DisableStep() {
    m_isPlaying = false;
}

void TweenAnimation::Validate() const {
    MakeClip()->CheckAgainst(Owner());
}

void TweenAnimation::Advance(float seconds) {
    if (!m_isPlaying)
        return;
    const bool arrives = !m_clip->Advance(m_time, seconds, false, m_passedEvents);
    // Settled before events and completion go out, so a `Restart` called from them is not
    // overwritten.
    m_isPlaying = !arrives;
    m_pose.Blend(m_bound, m_time);
    m_pose.Apply(seconds);
    SendEvents();
    if (arrives && IsAlive())
        m_onComplete.Raise();
}

std::unique_ptr<AnimationClip> TweenAnimation::MakeClip() const {
    // A delay of 1 and a duration of 0.5 put the keys at 1 and 1.5; the ease goes with the second.
    const Value keys = Value::Map({{ToText(m_delay), m_from}, {Format("{0} {1}", m_delay + m_duration, m_ease), m_to}});
    Value data = Value::Map({{"tracks", Value::Map({{m_track, keys}})}});
    if (!m_event.empty())
        data.Set("events", Value::Map({{"end", m_event}}));

    auto clip = std::make_unique<AnimationClip>();
    clip->SetName("of a tween");
    clip->Read(data);
    return clip;
}

} // namespace engine
