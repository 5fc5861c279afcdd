#pragma once

#include <string>

namespace engine {

class GameObject;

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

/// Tells the receivers on the object, in the order of its components. What one throws is logged, and the next is told.
void SendAnimationEvent(GameObject& object, const AnimationEvent& event);

} // namespace engine
