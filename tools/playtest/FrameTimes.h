#pragma once

#include <array>
#include <cstdint>

namespace playtest {

/// Durations in milliseconds, summed up in the same room however many there are: a histogram whose bins widen by 1 %
/// from 1 µs up to about six hours. A percentile that it answers is within 0.5 % or 1 µs of the exact one (beyond six
/// hours it answers the most); the most is exact.
class FrameTimes {
public:
    void Add(double milliseconds);

    uint64_t Count() const { return m_count; }
    /// The duration at that share of the way from the least to the most, as a sorted list of them all would give at
    /// index share × (count − 1); 0 when there are none.
    double Percentile(double share) const;
    double Max() const { return m_max; }

private:
    static constexpr int kBins = 2400;

    std::array<uint64_t, kBins> m_bins{};
    uint64_t m_count = 0;
    double m_min = 0;
    double m_max = 0;
};

} // namespace playtest
