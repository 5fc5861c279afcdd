#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Layers of states, each a clip that a trigger leads to; see docs/formats/animations.md.
class AnimatorController final : public Asset {
public:
    struct State {
        std::unique_ptr<AnimationClip> clip;
        std::vector<std::string> triggers;
        float fade = 0;
        std::optional<size_t> next;
        /// The ground that one cycle of a walk covers; 0 for a clip that plays by the clock.
        float stride = 0;
        std::optional<size_t> standing;

        bool Repeats() const { return clip->IsLooping() || stride > 0; }
    };

    struct Layer {
        std::vector<State> states;
        std::optional<size_t> start;
        float weight = 1;

        std::optional<size_t> FindState(std::string_view name) const;
        std::optional<size_t> FindTriggered(std::string_view trigger) const;
    };

    const std::vector<Layer>& Layers() const { return m_layers; }
    /// The seconds over which a change of a layer's weight shows.
    float Fade() const { return m_fade; }

    void Read(const Value& data) override;

private:
    std::vector<Layer> m_layers;
    float m_fade = 0;
};

} // namespace engine
