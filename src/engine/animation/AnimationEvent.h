#pragma once

#include <string>

namespace engine {

/// A moment in a clip that components are told about.
struct AnimationEvent {
    std::string name;
    std::string argument;
    float time = 0;
};

/// For components that want the events of the clips and tweens that play on their object.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

} // namespace engine
