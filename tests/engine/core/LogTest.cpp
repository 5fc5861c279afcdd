/*
 * Logs one message of each kind to a listener and checks that all but the plain one bring a stack
 * trace.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

std::vector<std::pair<ELogType, std::string>>& Heard() {
    static std::vector<std::pair<ELogType, std::string>> heard;
    return heard;
}

void Listen(const std::string&, const std::string& stack, ELogType type) {
    Heard().emplace_back(type, stack);
}

// Kept out of line so that the calls keep a frame of their own.
[[gnu::noinline]] void LogEachKind() {
    Log::Info("plain");
    Log::Warning("odd");
    Log::Error("wrong");
    Log::Exception(std::runtime_error("thrown"));
}

TEST(Log, TellsWhereEachWarningAndFailureCameFrom) {
    Log::AddListener(&Listen);
    LogEachKind();
    Log::RemoveListener(&Listen);

    ASSERT_EQ(Heard().size(), 4u);
    EXPECT_EQ(Heard()[0], std::pair(ELogType::Log, std::string()));
    for (size_t i = 1; i < Heard().size(); ++i) {
        const std::string& stack = Heard()[i].second;
        EXPECT_THAT(stack, testing::HasSubstr("engine-tests")) << i;
        // More than two line breaks, with none at the end, means at least four frames' lines.
        EXPECT_GT(std::ranges::count(stack, '\n'), 2) << i;
        EXPECT_FALSE(stack.ends_with('\n')) << i;
    }
}

} // namespace
