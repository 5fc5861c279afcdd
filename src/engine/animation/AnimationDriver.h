#pragma once

#include "engine/animation/Pose.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// The base of the components that play clips on their object. They are advanced between the routines and `LateStep`.
class AnimationDriver : public Component {
public:
    /// For the frame loop.
    static void AdvanceAll();

    void EnableStep() override;

protected:
    virtual void Advance(float seconds) = 0;

    /// Hands the events passed so far to the object's `AnimationEventReceiver`s.
    void SendEvents();

    Pose m_pose;
    std::vector<AnimationEvent> m_passedEvents;

private:
    bool m_isListed = false;
};

} // namespace engine
