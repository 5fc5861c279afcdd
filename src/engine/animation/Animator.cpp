/*
 * Keeps one current state per layer of the controller and turns it into a pose each frame. A frame
 * takes the triggers, measures the ground covered, then advances and blends the layers from first
 * to last, so that later ones lie over earlier ones. The pose is written next, and events go out
 * last, when receivers can already see it. Once nothing plays or fades, frames end after the
 * triggers until a new state or layer weight wakes the animator.
 */
#include "engine/animation/Animator.h"

namespace engine {

namespace {

constexpr float kSlowestWalk = 0.25f;
constexpr float kSecondsToSetOff = 0.12f;

} // namespace

void Animator::SetController(Ref<AnimatorController> controller) {
    m_controller = controller;
    m_layers.clear();
    m_isStarted = false;
}

void Animator::SetTrigger(std::string_view trigger) {
    // Removing the name first keeps it in the queue once, at its latest place.
    ResetTrigger(trigger);
    m_triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(m_triggers, trigger);
}

void Animator::SetLayerWeight(int layer, float weight) {
    m_layerWeights[layer] = Clamp01(weight);
    // The weight is only compared with the shown one in `AdvanceLayer`, which a settled animator
    // would not reach.
    m_isSettled = false;
}

float Animator::GetLayerWeight(int layer) const {
    if (!m_controller || layer < 0 || layer >= std::ssize(m_controller->Layers()))
        return 0;
    const auto set = m_layerWeights.find(layer);
    return set == m_layerWeights.end() ? m_controller->Layers()[layer].weight : set->second;
}

std::string Animator::CurrentState(int layer) const {
    const bool hasState = m_controller && layer >= 0 && layer < std::ssize(m_layers) && m_layers[layer].state;
    return hasState ? StateOf(layer).clip->Name() : "";
}

void Animator::EnableStep() {
    AnimationDriver::EnableStep();
    // Ground covered while disabled must not count as a step when the animator resumes.
    m_lastPosition.reset();
}

void Animator::DisableStep() {
    // An object that is still active means that only this component was disabled, so its states
    // and times are kept.
    if (Owner().ActiveInHierarchy())
        return;
    m_isStarted = false;
    m_triggers.clear();
}

void Animator::Validate() const {
    if (!m_controller)
        return;
    if (!m_startState.empty() && !m_controller->Layers().front().FindState(m_startState))
        throw ContentError("the controller has no state " + m_startState);
    for (const AnimatorController::Layer& layer : m_controller->Layers()) {
        for (const AnimatorController::State& state : layer.states)
            state.clip->CheckAgainst(Owner());
    }
}

void Animator::Advance(float seconds) {
    if (!m_controller)
        return;
    if (!m_isStarted)
        Start();
    // Comes before the settled check because entering a state is what ends the rest.
    TakeTriggers();
    if (m_isSettled)
        return;

    FollowGround(seconds);
    for (size_t layer = 0; layer < m_layers.size(); ++layer) {
        AdvanceLayer(layer, seconds);
        BlendLayer(layer);
    }
    // `Apply` comes second because a running fade overrules the rest: the last clip may have ended
    // while its pose still eases in.
    m_isSettled = IsAtRest();
    if (m_pose.Apply(seconds))
        m_isSettled = false;
    SendEvents();
}

/// Waits for the first frame, so that whoever made the object has placed it before its rest pose is taken.
void Animator::Start() {
    const std::vector<AnimatorController::Layer>& layers = m_controller->Layers();
    m_layers.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = m_layers[i];
        // Bindings outlive a restart, since only `SetController` clears the layers. A second start
        // therefore binds nothing and just resets the states.
        while (layer.clips.size() < layers[i].states.size())
            layer.clips.push_back(m_pose.Bind(layers[i].states[layer.clips.size()].clip.get(), Owner()));
        layer.state = i == 0 && !m_startState.empty() ? layers[i].FindState(m_startState) : layers[i].start;
        layer.time = 0;
        layer.isPlaying = layer.state.has_value();
        layer.shownWeight = GetLayerWeight(static_cast<int>(i));
    }
    m_isStarted = true;
    m_isSettled = false;
}

void Animator::FollowGround(float seconds) {
    const Vec3 position = GetTransform().Position() * Vec3(1, 0, 1);
    // Height is ignored, and the first frame measures 0 for want of an earlier position. In a
    // frame of 0.03 seconds, moving more than 0.0075 counts as walking and shifts `m_walking` by a
    // quarter, so setting off takes four such frames.
    const float distance = glm::distance(position, m_lastPosition.value_or(position));
    m_lastPosition = position;
    m_groundCovered += distance / m_strideScale;
    m_walking = MoveTowards(m_walking, distance > kSlowestWalk * seconds ? 1.f : 0.f, seconds / kSecondsToSetOff);
}

void Animator::TakeTriggers() {
    for (const std::string& trigger : m_triggers) {
        for (size_t layer = 0; layer < m_layers.size(); ++layer) {
            const std::optional<size_t> state = m_controller->Layers()[layer].FindTriggered(trigger);
            // A repeating state that is already current plays on, while one that ends is started
            // over. Triggers apply in the order they were set, so the last to match a layer
            // decides its state.
            if (state && !(state == m_layers[layer].state && StateOf(layer).Repeats()))
                Enter(layer, *state);
        }
    }
    m_triggers.clear();
}

void Animator::Enter(size_t layer, size_t state) {
    Layer& current = m_layers[layer];
    // The state changes before `StateOf` is asked, so the fade is that of the state entered.
    const std::optional<size_t> left = std::exchange(current.state, state);
    const float fade = StateOf(layer).fade;
    // The clip left behind fades too, because a lower layer may now show through where the new
    // clip has no track.
    if (left)
        m_pose.BeginFade(current.clips[*left], fade);
    m_pose.BeginFade(current.clips[state], fade);
    current.time = 0;
    current.isPlaying = true;
    m_isSettled = false;
}

void Animator::AdvanceLayer(size_t layer, float seconds) {
    Layer& current = m_layers[layer];
    if (!current.state)
        return;
    // Checked before the clip advances, so a clip's last pose is shown for one frame before the
    // next state begins.
    if (!current.isPlaying && StateOf(layer).next)
        Enter(layer, *StateOf(layer).next);

    const float weight = GetLayerWeight(static_cast<int>(layer));
    if (std::exchange(current.shownWeight, weight) != weight)
        m_pose.BeginFade(current.clips[*current.state], m_controller->Fade());

    const AnimatorController::State& state = StateOf(layer);
    // With a stride, this time only drives the standing clip. The walk's own clip is never
    // advanced here: it passes no events and stays playing until a trigger leads elsewhere.
    if (state.stride > 0)
        current.time += seconds;
    else if (current.isPlaying)
        current.isPlaying = state.clip->Advance(current.time, seconds, state.clip->IsLooping(), m_passedEvents);
}

void Animator::BlendLayer(size_t layer) {
    const Layer& current = m_layers[layer];
    if (!current.state)
        return;
    const AnimatorController::State& state = StateOf(layer);
    const BoundClip& clip = current.clips[*current.state];
    if (state.stride <= 0) {
        m_pose.Blend(clip, current.time, current.shownWeight);
        return;
    }

    // Standing is laid down in full and the walk mixed over it, so at 0.25 the pose is three
    // quarters standing. Without a standing state the walk has full weight even at a halt.
    const float walking = state.standing ? m_walking : 1;
    if (walking < 1) {
        const BoundClip& standing = current.clips[*state.standing];
        const float length = standing.clip->Length();
        m_pose.Blend(standing, length > 0 ? std::fmod(current.time, length) : 0, current.shownWeight);
    }
    // Ground sets the phase, so feet keep pace with the figure: 3.5 covered with a stride of 2 is
    // 1.75 cycles, which shows the clip at three quarters of its length.
    m_pose.Blend(clip, glm::fract(m_groundCovered / state.stride) * state.clip->Length(),
                 current.shownWeight * walking);
}

bool Animator::IsAtRest() const {
    for (size_t layer = 0; layer < m_layers.size(); ++layer) {
        if (m_layers[layer].state && (m_layers[layer].isPlaying || StateOf(layer).next))
            return false;
    }
    return true;
}

// The layer must have a state; callers check that first.
const AnimatorController::State& Animator::StateOf(size_t layer) const {
    return m_controller->Layers()[layer].states[*m_layers[layer].state];
}

} // namespace engine
