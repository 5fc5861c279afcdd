#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// How often this thread has called `new`.
size_t AllocationCount();

/// Measures `step`, and fails the benchmark when it allocates.
template <class F>
void RunWithoutAllocating(benchmark::State& state, F step) {
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0)
        state.SkipWithError("allocates");
}

} // namespace bench
