#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

/// Plays the states of a controller as triggers ask for them. Disabling it freezes it where it is; switching its
/// object off and on starts it afresh.
class Animator final : public AnimationDriver {
public:
    Ref<AnimatorController> Controller() const { return m_controller; }
    /// Starts afresh with it.
    void SetController(Ref<AnimatorController> controller);

    /// A trigger stays set until the animator next runs. One that no state answers to is dropped then.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    /// Layers count from 0. One that the controller lacks is ignored and weighs nothing.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    /// Empty before the layer's first state.
    std::string CurrentState(int layer = 0) const;
    /// No layer plays a clip or waits to go on to another state.
    bool IsAtRest() const;

    void EnableStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    /// Where one layer of the controller stands.
    struct Layer {
        std::vector<BoundClip> clips;
        std::optional<size_t> state;
        float time = 0;
        bool isPlaying = false;
        float shownWeight = 1;
    };

    void Advance(float seconds) override;
    void Start();
    void FollowGround(float seconds);
    void TakeTriggers();
    void Enter(size_t layer, size_t state);
    void AdvanceLayer(size_t layer, float seconds);
    void BlendLayer(size_t layer);
    const AnimatorController::State& StateOf(size_t layer) const;

    Ref<AnimatorController> m_controller;
    /// Replaces the start state of the controller's first layer.
    std::string m_startState;
    /// The size of this figure against the one whose strides the controller gives.
    float m_strideScale = 1;

    std::vector<Layer> m_layers;
    std::map<int, float> m_layerWeights;
    std::vector<std::string> m_triggers;
    bool m_isStarted = false;
    /// Nothing moves, so nothing is written.
    bool m_isSettled = false;

    std::optional<Vec3> m_lastPosition;
    float m_groundCovered = 0;
    /// From 0 when standing to 1 when under way.
    float m_walking = 0;

    AUTHORED_FIELDS(Animator, Component, m_controller, m_startState, m_strideScale)
};

} // namespace engine
