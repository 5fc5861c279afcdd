#include "playtest/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

/// Bin 0 holds what is shorter than this; bin i ≥ 1 holds [kLeast × kGrowth^(i − 1), kLeast × kGrowth^i).
constexpr double kLeast = 0.001;
constexpr double kGrowth = 1.01;

} // namespace

void FrameTimes::Add(double milliseconds) {
    if (!(milliseconds > 0))
        milliseconds = 0;
    int bin = 0;
    if (milliseconds >= kLeast)
        bin = 1 + static_cast<int>(std::min(std::log(milliseconds / kLeast) / std::log(kGrowth), kBins - 2.0));
    ++m_bins[bin];
    m_min = m_count == 0 ? milliseconds : std::min(m_min, milliseconds);
    m_max = std::max(m_max, milliseconds);
    ++m_count;
}

double FrameTimes::Percentile(double share) const {
    if (m_count == 0)
        return 0;
    const auto rank = static_cast<uint64_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(m_count - 1));
    int bin = 0;
    for (uint64_t below = m_bins[0]; below <= rank; below += m_bins[++bin]) {
    }
    // The last bin has no end: the most is all that is known of it.
    if (bin == kBins - 1)
        return m_max;
    // The middle of the bin, by ratio, within what was seen: the least and the most come out exact.
    const double middle = bin == 0 ? 0 : kLeast * std::pow(kGrowth, bin - 0.5);
    return std::clamp(middle, m_min, m_max);
}

} // namespace playtest
