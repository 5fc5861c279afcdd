/*
 * Keeps the server's clock as one shared offset from the device's clock, and words spans of time
 * in Chinese. The server's hello answer refreshes the offset. Now() adds it, so the weekday
 * countdown runs on server time.
 */
#include "framework/time/GameTime.h"

#include "foundation/helpers/Utility.h"
#include "net/NetEvent.h"

namespace game {

using namespace std::chrono;

void GameTime::RefreshDelta(uint32_t uServerTime) {
    delta = Utility::ServerTimeToLocalTime(uServerTime) - LocalNow();
}

std::string GameTime::TimeLeft(weekday targetDay, TimeSpan targetTime) {
    const DateTime now = Now();
    const days daysAhead = targetDay - weekday{floor<days>(now)};
    // Weekday subtraction gives 0 to 6 days, so this is negative only when today's target has
    // passed: 05:00 asked for at 10:00 gives -5 h, and the added week makes 163 h.
    const TimeSpan left = daysAhead + targetTime - TimeOfDay(now);
    return TimeLeft(left < TimeSpan::zero() ? left + weeks{1} : left);
}

std::string GameTime::TimeLeft(TimeSpan deltaTime) {
    if (deltaTime >= days{1})
        return Format("{0}天", floor<days>(deltaTime).count());
    return deltaTime > hours{1} ? Format("{0}小时", floor<hours>(deltaTime).count()) : "小于1小时";
}

std::string GameTime::TimeLeft2(TimeSpan ts) {
    const days wholeDays = duration_cast<days>(ts);
    const std::string clock = Utility::ConvertTimeStr(static_cast<int>(duration_cast<seconds>(ts - wholeDays).count()));
    return wholeDays == days::zero() ? clock : Format("{0}天{1}", wholeDays.count(), clock);
}

bool GameTime::OnNetResponse_Hello(const IEvent& evt) {
    if (const auto& hello = NetEvent::BodyOf(evt).Hello)
        RefreshDelta(hello->SvrTime);
    return false;
}

} // namespace game
