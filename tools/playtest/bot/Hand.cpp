/*
 * Turns a person's gestures into presses, releases and frames on a `Device`. All waiting ends up
 * in `WaitUntil`, the one place that runs frames and moves the clock on. Slips, choices and pauses
 * draw on one seeded generator, so an added or reordered draw changes all that follow.
 */
#include "playtest/bot/Hand.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "playtest/VisibleUi.h"

#include <numbers>

namespace playtest {
namespace {

// All in seconds. With the shortest touch they make about three moves a second.
constexpr double kShortestTouch = 0.06;
constexpr double kLongestTouch = 4;
constexpr double kQuickestMove = 0.16;
constexpr double kSlowestMove = 0.32;
constexpr double kGlance = 0.4;
constexpr double kPatienceForButton = 10;

/// The spread along each axis that makes the mean miss one unit.
constexpr double kSlipDeviation = 0.8;

} // namespace

void Hand::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is checked before the time, so one that already holds costs no frame and one that
// comes true on the last frame still counts. With no seconds left, or fewer than none, it is
// checked once.
bool Hand::WaitUntil(const Condition& condition, double seconds) {
    for (const double end = m_clock + seconds; !condition(); m_clock += Time::UnscaledDelta()) {
        if (m_clock >= end)
            return false;
        m_device.RunFrame();
    }
    return true;
}

void Hand::Expect(const std::string& what, const Condition& condition, double seconds) {
    if (!WaitUntil(condition, seconds))
        throw BotError(Format("waited {0} seconds for {1}", seconds, what));
}

void Hand::Hold(Vec2 point, const Condition& enough) {
    m_device.Press(point);
    Wait(kShortestTouch);
    WaitUntil(enough, kLongestTouch);
    m_device.Release();
    Wait(Chance(kQuickestMove, kSlowestMove));
}

void Hand::Tap(Vec2 point) {
    Hold(point, [] { return true; });
}

void Hand::Drag(Vec2 from, Vec2 to) {
    // The finger moves by pressing again without a release: a drag from 200 to 700 touches 200,
    // 250, 450 and 700.
    for (const float share : {0.f, 0.1f, 0.5f}) {
        m_device.Press(glm::mix(from, to, share));
        Wait(kShortestTouch);
    }
    m_device.Press(to);
    Wait(kGlance);
    m_device.Release();
    Wait(kGlance);
}

bool Hand::TryClick(const std::string& name) {
    const std::optional<Vec2> point = PointToTap(name);
    if (!point)
        return false;
    Tap(*point);
    Wait(kGlance);
    return true;
}

void Hand::Click(const std::string& name) {
    // A button that is still sliding in would be gone from under the finger.
    std::optional<Vec2> last;
    // Compares the spots of two successive checks, one frame apart. Losing sight of the object
    // empties `last`, so the comparison starts over.
    const auto standsStill = [&] {
        const std::optional<Vec2> before = std::exchange(last, PointToTap(name));
        return before && last && glm::distance(*before, *last) < 1;
    };
    Expect('"' + name + '"', standsStill, kPatienceForButton);
    TryClick(name);
}

Vec3 Hand::Slip(Vec3 target) {
    // `Chance` stays below 1, which keeps the logarithm finite. A draw of 0.5 gives a miss of
    // about 0.94.
    const double distance = kSlipDeviation * std::sqrt(-2 * std::log(1 - Chance(0, 1)));
    const double angle = Chance(0, 2 * std::numbers::pi);
    return {target.x + distance * std::cos(angle), 0, target.z + distance * std::sin(angle)};
}

Vec2 Hand::Near(Vec2 point, float radius) {
    // The root evens out the area: a quarter of the draws fall within half the radius, which is a
    // quarter of the circle.
    const double distance = radius * std::sqrt(Chance(0, 1));
    const double angle = Chance(0, 2 * std::numbers::pi);
    return point + Vec2(distance * std::cos(angle), distance * std::sin(angle));
}

size_t Hand::Pick(size_t count) {
    // The cap guards against a draw that rounds up to `count` itself.
    return std::min(count - 1, static_cast<size_t>(Chance(0, static_cast<double>(count))));
}

// The standard distributions differ from library to library; the generator does not.
double Hand::Chance(double min, double max) {
    // The top 53 bits fill a double's precision exactly, giving a share from 0 up to but not
    // including 1.
    return std::lerp(min, max, std::ldexp(static_cast<double>(m_luck() >> 11), -53));
}

} // namespace playtest
