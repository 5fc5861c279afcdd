/*
 * Compares the percentiles of FrameTimes with those read from the fully sorted samples, then
 * checks its answers for no samples and for ones that are not positive times. Count and maximum
 * must be exact; percentiles may be slightly off.
 */
#include "playtest/FrameTimes.h"

#include <gtest/gtest.h>

#include <random>

namespace playtest {
namespace {

// Rounds the rank down and does not interpolate: of two samples, a share of 0.99 gives index 0,
// the smaller. The samples must not be empty, or `size() - 1` wraps.
double Exact(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(share * static_cast<double>(samples.size() - 1))];
}

TEST(FrameTimes, AnswersWithinHalfAPercentOfTheExactFigures) {
    std::mt19937 luck(7);
    std::vector<double> even(100000);
    for (double& sample : even)
        sample = std::uniform_real_distribution(1.0, 100.0)(luck);
    std::vector<double> spiky(10000, 16.6);
    // Two samples in a hundred become spikes of 250 to 349.5, so the 0.9 share still falls on 16.6
    // while 0.99 falls among the spikes.
    for (size_t i = 0; i < spiky.size(); i += 50)
        spiky[i] = 250 + static_cast<double>(i) / 100;
    spiky[1234] = 4000;
    std::vector<double> tiny(1000);
    for (size_t i = 0; i < tiny.size(); ++i)
        tiny[i] = static_cast<double>(i) * 2e-6;
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"even", even},  {"spiky", spiky},  {"tiny", tiny},
        {"one", {12.5}}, {"two", {3, 1e9}}, {"one long", {40 * 3600e3}},
    };
    for (const auto& [name, samples] : cases) {
        FrameTimes times;
        for (const double sample : samples)
            times.Add(sample);
        EXPECT_EQ(times.Count(), samples.size()) << name;
        EXPECT_EQ(times.Max(), std::ranges::max(samples)) << name;
        for (const double share : {0.0, 0.5, 0.9, 0.99, 1.0}) {
            const double exact = Exact(samples, share);
            // The fixed 0.001 carries the tiny samples, where half a percent of at most 0.002
            // would be next to nothing.
            EXPECT_NEAR(times.Percentile(share), exact, exact * 0.005 + 0.001) << name << " at " << share;
        }
    }
}

TEST(FrameTimes, NothingOrNoTimeIsNought) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0);
    EXPECT_EQ(times.Max(), 0);
    times.Add(0);
    times.Add(-1);
    // Zero, negative and NaN samples are all counted, yet none may move the percentile or the
    // maximum from 0.
    times.Add(std::nan(""));
    EXPECT_EQ(times.Count(), 3u);
    EXPECT_EQ(times.Percentile(0.99), 0);
    EXPECT_EQ(times.Max(), 0);
}

} // namespace
} // namespace playtest
