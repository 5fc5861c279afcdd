#include "bake/Bakery.h"

#include <gtest/gtest.h>

#include <thread>

namespace bake {
namespace {

using namespace std::chrono_literals;

// `make JOBS=N` hands N to the baker, which must then keep to it while each piece of work waits a while.
TEST(Bakery, WorksOnNoMoreThreadsThanItIsGiven) {
    for (const unsigned threads : {1u, 2u, 3u}) {
        Bakery bakery("content", {}, threads);
        std::mutex mutex;
        std::set<std::thread::id> seen;
        std::atomic<unsigned> running = 0;
        std::atomic<unsigned> most = 0;
        std::vector<bool> done(24);
        bakery.InParallel(done.size(), [&](size_t index) {
            const unsigned now = ++running;
            for (unsigned before = most; now > before && !most.compare_exchange_weak(before, now);) {
            }
            std::this_thread::sleep_for(2ms);
            const std::lock_guard lock(mutex);
            seen.insert(std::this_thread::get_id());
            done[index] = true;
            --running;
        });
        EXPECT_LE(most, threads) << threads;
        EXPECT_LE(seen.size(), threads) << threads;
        EXPECT_EQ(std::ranges::count(done, true), 24) << threads;
        if (threads == 1) {
            EXPECT_EQ(seen, std::set{std::this_thread::get_id()});
        }
    }
}

} // namespace
} // namespace bake
