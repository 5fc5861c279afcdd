/*
 * Evaluates keyed curves as cubic Hermite pieces. The constructor works out a slope per key from
 * its neighbours, and `At` finds the two keys around a time and joins them.
 */
#include "engine/animation/Curve.h"

namespace engine {

namespace {

Vec4 Chord(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the chords on either side, and flat at a turning point, which rules out overshoot.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // Chords of 1 and 3 give 1.5, nearer the gentler one. Opposite signs or a zero leave the
        // slope flat.
        if (before[i] * after[i] > 0)
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

} // namespace

Curve::Curve(std::vector<Key> keys, bool repeats) : m_keys(std::move(keys)) {
    const size_t last = m_keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        m_keys[i].slope = SlopeBetween(Chord(m_keys[i - 1], m_keys[i]), Chord(m_keys[i], m_keys[i + 1]));
    if (repeats && last > 0) {
        // The last chord and the first meet at the seam, and both ends share the slope. Otherwise
        // the end keys keep the slope they came with, 0 by default.
        m_keys[0].slope = SlopeBetween(Chord(m_keys[last - 1], m_keys[last]), Chord(m_keys[0], m_keys[1]));
        m_keys[last].slope = m_keys[0].slope;
    }
}

Vec4 Curve::At(float time) const {
    // Finds the first key later than `time`, so `span` below is above 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin())
        return next->value;
    const Key& from = next[-1];
    if (next == m_keys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (next->ease)
        return glm::mix(from.value, next->value, Ease(*next->ease, t));
    const Vec4 bend = span * t * (1 - t) * ((1 - t) * from.slope - t * next->slope);
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

} // namespace engine
