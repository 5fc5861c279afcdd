#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <random>
#include <string>

namespace playtest {

using namespace engine;

/// What the bot plays on. Touching it and letting time pass are all that the bot can do to the game.
class Device {
public:
    virtual ~Device() = default;

    virtual void RunFrame() = 0;
    /// Screen pixels from the bottom left.
    virtual void Press(Vec2 point) = 0;
    virtual void Release() = 0;
};

/// Thrown when the game does not come to where a player would expect it to.
class BotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One finger, as quick and as exact as a person's.
class Hand {
public:
    using Condition = std::function<bool()>;

    /// The hand has a generator of its own, so that its slips do not change the game's luck.
    Hand(Device& device, uint64_t seed) : m_device(device), m_luck(seed) {}

    /// Seconds of the frames that it has waited through.
    double Clock() const { return m_clock; }
    void Wait(double seconds);
    /// False when `condition` has not held within `seconds`.
    bool WaitUntil(const Condition& condition, double seconds);
    /// The same, but giving up throws; `what` is what was waited for.
    void Expect(const std::string& what, const Condition& condition, double seconds);

    /// Presses until `enough` holds, and then takes the time that the next move needs.
    void Hold(Vec2 point, const Condition& enough);
    void Tap(Vec2 point);
    /// Drags, and rests before letting go, so that a list stays where it was put.
    void Drag(Vec2 from, Vec2 to);
    /// Taps the UI object of that name, and looks at the result. False when it is hidden or covered.
    bool TryClick(const std::string& name);
    /// Waits for the object to come into reach first.
    void Click(const std::string& name);

    /// Where on the ground the finger comes down when it is meant for `target`.
    Vec3 Slip(Vec3 target);
    /// A point within `radius` pixels of `point`, each spot of that circle as likely.
    Vec2 Near(Vec2 point, float radius);
    /// One of `count` choices, each as likely; `count` is at least one.
    size_t Pick(size_t count);

private:
    double Chance(double min, double max);

    Device& m_device;
    std::mt19937_64 m_luck;
    double m_clock = 0;
};

} // namespace playtest
