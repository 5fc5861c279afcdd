/*
 * Plays named clips on an object. Each clip has an `AnimationState` whose flag says whether it
 * plays; `CrossFade` sets the flag and stopping clears it. `Advance` moves the playing states on,
 * blends their clips into the shared `m_pose` from the lowest layer up, applies the pose once and
 * then sends the events passed. A state is bound to the object on first use, and the binding is
 * kept with it.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationState::AddMixingTransform(Ref<Transform> root) {
    m_mixingTransforms.push_back(root);
    // The binding was made for the former transforms; without it `Bound` binds anew at the next
    // use.
    m_bound.reset();
}

bool AnimationState::Loops() const {
    return wrapMode == EWrapMode::Default ? m_clip->IsLooping() : wrapMode == EWrapMode::Loop;
}

void AnimationState::Stop() {
    m_isPlaying = false;
    time = 0;
}

Ref<AnimationClip> Animation::Clip() const {
    return m_clip || m_clips.empty() ? m_clip : m_clips.front();
}

void Animation::SetClip(Ref<AnimationClip> clip) {
    m_clip = clip;
    // A clip already held under its name is not added again, since that would reset its state.
    // `m_clip` is set first, so states made by this very lookup include it.
    if (clip && !(GetClip(clip->Name()) == clip))
        AddClip(clip, clip->Name());
}

void Animation::AddClip(Ref<AnimationClip> clip, const std::string& name) {
    // Going through `States()` puts the authored clips in first. Were a state added to the empty
    // deque directly, `States()` would find it filled and leave them out.
    const auto same = std::ranges::find(States(), name, &AnimationState::Name);
    // A state of that name is overwritten in place: pointers to it stay good, but its time, speed,
    // layer and playing flag start over.
    if (same == m_states.end())
        m_states.emplace_back(name, clip);
    else
        *same = {name, clip};
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) {
    const AnimationState* state = State(name);
    return state ? state->Clip() : nullptr;
}

// Made on first use, because a neighbour's `CreationStep` may ask before this component has had its own.
std::deque<AnimationState>& Animation::States() {
    if (!m_states.empty())
        return m_states;
    for (const Ref<AnimationClip>& clip : m_clips)
        m_states.emplace_back(clip->Name(), clip);
    if (m_clip && std::ranges::count(m_states, m_clip, &AnimationState::Clip) == 0)
        m_states.emplace_back(m_clip->Name(), m_clip);
    return m_states;
}

AnimationState* Animation::State(std::string_view name) {
    for (AnimationState& state : States()) {
        // The default is matched by clip and not by name, because `AddClip` can give a state
        // another name than its clip's.
        if (name.empty() ? state.Clip() == Clip() : state.Name() == name)
            return &state;
    }
    return nullptr;
}

bool Animation::Play(std::string_view name, EPlayMode mode) {
    return CrossFade(name, 0, mode);
}

bool Animation::CrossFade(std::string_view name, float seconds, EPlayMode mode) {
    AnimationState* started = State(name);
    if (!started) {
        Log::Error(Format("{0} has no clip \"{1}\" to play", Owner().Path(), name));
        return false;
    }
    for (AnimationState* other : PlayingByLayer()) {
        // With clips playing on layers 0 and 1, starting another on layer 0 stops the first and
        // leaves the second, unless the mode is `StopAll`.
        if (other != started && (mode == EPlayMode::StopAll || other->layer == started->layer))
            other->Stop();
    }
    // A state that is playing already goes on from its time and begins no new fade.
    if (!std::exchange(started->m_isPlaying, true))
        m_pose.BeginFade(Bound(*started), seconds);
    return true;
}

void Animation::Stop() {
    // States not made yet cannot be playing, so there is no need to make them here.
    for (AnimationState& state : m_states)
        state.Stop();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = State(name))
        state->Stop();
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = State(name))
        state->time = 0;
}

void Animation::Sample() {
    for (AnimationState* state : PlayingByLayer())
        m_pose.Blend(Bound(*state), state->time);
    // No time passes: the states keep their times and no events are gathered.
    m_pose.Apply(0);
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_states, &AnimationState::m_isPlaying);
}

bool Animation::IsPlaying(std::string_view name) {
    const AnimationState* state = State(name);
    return state && state->m_isPlaying;
}

bool Animation::PosedThisFrame() const {
    return m_lastPosedFrame == Time::FrameCount();
}

void Animation::EnableStep() {
    AnimationDriver::EnableStep();
    if (m_playAutomatically && Clip())
        Play();
}

void Animation::DisableStep() {
    // If only the component was disabled while its object stays active, the states keep their
    // times and go on later.
    if (!Owner().ActiveInHierarchy())
        Stop();
}

void Animation::Validate() const {
    for (const Ref<AnimationClip>& clip : m_clips)
        clip->CheckAgainst(Owner());
}

void Animation::Advance(float seconds) {
    for (AnimationState* state : PlayingByLayer()) {
        const bool goesOn = state->m_clip->Advance(state->time, seconds * state->speed, state->Loops(), m_passedEvents);
        m_pose.Blend(Bound(*state), state->time);
        m_lastPosedFrame = Time::FrameCount();
        if (goesOn)
            continue;
        // A clip shorter than its fade still ends in its last pose.
        m_pose.BeginFade(Bound(*state), 0);
        // This sets the time to 0, so it must come after the blend, which needs the time at the
        // end of the clip.
        state->Stop();
    }
    m_pose.Apply(seconds);
    SendEvents();
}

std::vector<AnimationState*> Animation::PlayingByLayer() {
    std::vector<AnimationState*> playing;
    for (AnimationState& state : m_states) {
        if (state.m_isPlaying)
            playing.push_back(&state);
    }
    // Being stable, the sort keeps states of one layer in the order they were added, so the blend
    // order does not waver between frames.
    std::ranges::stable_sort(playing, {}, &AnimationState::layer);
    return playing;
}

const BoundClip& Animation::Bound(AnimationState& state) {
    if (!state.m_bound)
        state.m_bound = m_pose.Bind(state.m_clip, Owner(), state.m_mixingTransforms);
    return *state.m_bound;
}

} // namespace engine
