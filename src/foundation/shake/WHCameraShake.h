#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace game {

/// Shakes its object along one axis and about another, each as a damped spring. It owns the local position and
/// rotation, and leaves both at zero.
class WHCameraShake : public Component {
public:
    /// Takes the other's speeds, springs and damping.
    void CopyFrom(const WHCameraShake& other);

    void doShake();
    void doShake(Vec3 _speed, float _hooke, Vec3 _rotspeed, float _hookerot);
    /// In random directions.
    void doRandomShake(float _speed, float _hooke, float _rotspeed, float _hookerot);
    /// Either way along the axes of the first frame, with its speeds and delay scaled at random.
    void doRandomShake(float minScale, float maxScale);
    static int randSign();
    bool isDone() const { return m_position.isOver && m_rotation.isOver; }

    void CreationStep() override;
    void FirstFrameStep() override;
    void FixedStep() override;

    /// Copied from on the first frame.
    Ref<WHCameraShake> copyFromOther;
    /// The speeds at the start; their directions are the axes.
    Vec3 posSpeed{0, 100, 0};
    Vec3 rotSpeed{0};
    /// The spring constants. One left at 0 follows from its speed at creation.
    float Hooke = 0;
    float HookeRot = 0;
    /// The share of its speed that a spring keeps at each step.
    float posDamping = 0.9f;
    float rotDamping = 0.9f;
    /// For whoever starts the shake; it does not start by itself.
    bool shakeOnStart = false;
    float delay = 0;

private:
    /// The position and the rotation swing by one rule, so each is one of these: its axis, swing, speed and rest.
    struct Spring {
        Vec3 axis{0};
        float offset = 0;
        float speed = 0;
        bool isOver = true;

        void Start(Vec3 velocity);
        /// Returns the displacement to show during this step.
        Vec3 Step(bool comesToRest, float hooke, float damping);
    };

    Spring m_position;
    Spring m_rotation;
    float curDelay = 0;
    Vec3 posSpeed0{0};
    Vec3 rotSpeed0{0};
    float delay0 = 0;

    AUTHORED_FIELDS(WHCameraShake, Component, copyFromOther, posSpeed, rotSpeed, Hooke, HookeRot, posDamping,
                    rotDamping, shakeOnStart, delay)
};

} // namespace game
