/*
 * Moves a transform with two damped springs, one for position and one for rotation. The doShake
 * variants start both springs, and FixedStep waits out the delay and then advances each until it
 * rests. The variants with parameters overwrite the public speeds, so a later plain doShake
 * repeats the last shake's speeds.
 */
#include "foundation/shake/WHCameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

namespace {

constexpr float cminPos = 0.001f;
constexpr float cminRot = 0.001f;
constexpr float kUnsetHooke = 0.001f;

Vec3 RandomDirection() {
    return Normalized(Vec3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
}

} // namespace

void WHCameraShake::Spring::Start(Vec3 velocity) {
    *this = {.axis = Normalized(velocity), .speed = glm::length(velocity), .isOver = false};
}

Vec3 WHCameraShake::Spring::Step(bool comesToRest, float hooke, float damping) {
    // A reset spring has a zero axis and offset, so this last step returns exactly zero.
    if (comesToRest)
        *this = {};
    const Vec3 shown = axis * offset;
    // The new speed feeds the offset on the next line. From speed 100 at offset 0 with damping
    // 0.9, the first step shows 0 and leaves a speed of 90.
    speed = damping * (speed - Time::kFixedDelta * offset * hooke);
    offset += Time::kFixedDelta * speed;
    return shown;
}

void WHCameraShake::CopyFrom(const WHCameraShake& other) {
    posSpeed = other.posSpeed;
    rotSpeed = other.rotSpeed;
    Hooke = other.Hooke;
    HookeRot = other.HookeRot;
    posDamping = other.posDamping;
    rotDamping = other.rotDamping;
}

void WHCameraShake::doShake() {
    curDelay = delay;
    m_position.Start(posSpeed);
    m_rotation.Start(rotSpeed);
}

void WHCameraShake::doShake(Vec3 _speed, float _hooke, Vec3 _rotspeed, float _hookerot) {
    posSpeed = _speed;
    Hooke = _hooke;
    rotSpeed = _rotspeed;
    HookeRot = _hookerot;
    doShake();
}

void WHCameraShake::doRandomShake(float _speed, float _hooke, float _rotspeed, float _hookerot) {
    const Vec3 direction = RandomDirection();
    doShake(direction * _speed, _hooke, RandomDirection() * _rotspeed, _hookerot);
}

void WHCameraShake::doRandomShake(float minScale, float maxScale) {
    const auto signedScale = [&] {
        const auto sign = static_cast<float>(randSign());
        return sign * Random::Range(minScale, maxScale);
    };
    // Scaling starts from the saved first-frame values, so repeated random shakes do not compound.
    posSpeed = posSpeed0 * signedScale();
    rotSpeed = rotSpeed0 * signedScale();
    if (delay0 > 0)
        delay = delay0 * Random::Range(minScale, maxScale);
    doShake();
}

int WHCameraShake::randSign() {
    return Random::Range(0, 2) == 0 ? -1 : 1;
}

void WHCameraShake::CreationStep() {
    // The default speed of 100 gives a constant of 1000.
    if (Hooke < kUnsetHooke)
        Hooke = glm::length(posSpeed) * 10;
    if (HookeRot < kUnsetHooke)
        HookeRot = glm::length(rotSpeed) * 0.5f;
}

void WHCameraShake::FirstFrameStep() {
    // Copying comes before the speeds are saved, so random shakes scale the copied ones; the delay
    // stays this object's own.
    if (copyFromOther)
        CopyFrom(*copyFromOther);
    posSpeed0 = posSpeed;
    rotSpeed0 = rotSpeed;
    delay0 = delay;
}

void WHCameraShake::FixedStep() {
    if (curDelay > 0)
        curDelay -= Time::kFixedDelta;
    if (curDelay > 0)
        return;
    if (!m_position.isOver) {
        // Both must be small: in mid-swing the offset crosses zero at speed, and at a turning
        // point the speed is near zero away from the centre.
        const bool rests = std::abs(m_position.offset) < cminPos && std::abs(m_position.speed) < cminPos;
        GetTransform().SetLocalPosition(m_position.Step(rests, Hooke, posDamping));
    }
    // The rotation rests on its speed alone, whatever its angle.
    if (!m_rotation.isOver)
        GetTransform().SetLocalEulerAngles(m_rotation.Step(std::abs(m_rotation.speed) < cminRot, HookeRot, rotDamping));
}

} // namespace game
