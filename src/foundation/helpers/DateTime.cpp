#include "foundation/helpers/DateTime.h"

#include "engine/core/Time.h"

#include <ctime>

namespace game {

DateTime LocalNow() {
    using namespace std::chrono;
    const system_clock::time_point now = engine::Time::WallClock();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return DateTime{floor<TimeSpan>(now.time_since_epoch()) + seconds{local.tm_gmtoff}};
}

} // namespace game
