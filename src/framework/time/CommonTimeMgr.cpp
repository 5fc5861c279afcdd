/*
 * Keeps a running time stamp and steps the registered timers once a frame. Init fixes a starting
 * stamp and the engine time that goes with it, and later stamps are that start plus the engine
 * time passed since. A pause followed by a return of focus is measured here and handed to every
 * timer as time spent away.
 */
#include "framework/time/CommonTimeMgr.h"

#include "foundation/helpers/Utility.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kStampOffset = 8 * kSecondsPerHour;

} // namespace

void CommonTimeMgr::Init(int curTimeStamp) {
    if (m_init)
        return;
    m_init = true;
    // Init(1000) stores 1000 + 28800 = 29800. After 5.9 seconds UpdateDateTime gives 29805, as the
    // fraction is cut off.
    m_startTimeStamp = curTimeStamp + kStampOffset;
    m_startTime = Time::Real();
    UpdateDateTime();
}

void CommonTimeMgr::UpdateDateTime() {
    if (m_init)
        m_nowTimeStamp = m_startTimeStamp + static_cast<int>(Time::Real() - m_startTime);
}

int CommonTimeMgr::GetTimeStamp() const {
    // A stamp of 0 means that the clock has not started, and the device's local time stands in,
    // without the eight hours.
    return m_nowTimeStamp != 0 ? m_nowTimeStamp : GetTimeStamp(LocalNow());
}

int CommonTimeMgr::GetTimeStamp(DateTime dt) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(dt.time_since_epoch()).count());
}

DateTime CommonTimeMgr::GetDateTime(int timeStamp) {
    return DateTime{std::chrono::seconds{timeStamp}};
}

std::string CommonTimeMgr::TimeToString(int seconds) {
    return Utility::ConvertTimeStr(std::max(seconds, 0));
}

std::string CommonTimeMgr::TimeToShortString(int seconds) {
    // 3599 gives 59:59, while 3600 takes the long form. Negative input counts as 0.
    if (seconds >= kSecondsPerHour)
        return TimeToString(seconds);
    seconds = std::max(seconds, 0);
    return Format("{0:d2}:{1:d2}", seconds / 60, seconds % 60);
}

std::string CommonTimeMgr::TimeToString_Chinese(int seconds) {
    if (seconds <= 0)
        return "0秒";
    const auto part = [](int count, std::string_view format) { return count > 0 ? Format(format, count) : ""; };
    // 3661 becomes 1时1分1秒 and 3600 just 1时. The early return covers 0, for which all three parts
    // would be empty.
    return part(seconds / kSecondsPerHour, "{0}时") + part(seconds / 60 % 60, "{0}分") + part(seconds % 60, "{0}秒");
}

void CommonTimeMgr::AddTimer(const std::shared_ptr<CommonTimer>& timer) {
    if (std::ranges::find(m_timers, timer) == m_timers.end())
        m_timers.push_back(timer);
}

void CommonTimeMgr::RemoveTimer(const std::shared_ptr<CommonTimer>& timer) {
    std::erase(m_timers, timer);
}

void CommonTimeMgr::ForEachTimer(const std::function<void(CommonTimer&)>& action) {
    // By index, and holding a share: a timer's callback may add timers, or remove its own.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        const std::shared_ptr<CommonTimer> timer = m_timers[i];
        action(*timer);
    }
}

void CommonTimeMgr::FrameStep() {
    // The clock moves first, so timer callbacks read this frame's stamp. Finished timers are
    // erased after the pass, since erasing inside it would shift the indices.
    UpdateDateTime();
    ForEachTimer(&CommonTimer::Update);
    std::erase_if(m_timers, std::mem_fn(&CommonTimer::IsFinished));
}

void CommonTimeMgr::PauseNotice(bool paused) {
    if (!paused)
        return;
    m_isGamePause = true;
    m_pauseTime = Time::Real();
}

void CommonTimeMgr::FocusNotice(bool focused) {
    // The exchange uses up the pause: gaining focus without a pause before it does nothing, and a
    // second notice does not count the same absence twice.
    if (!focused || !std::exchange(m_isGamePause, false))
        return;
    const auto backgroundTime = static_cast<float>(Time::Real() - m_pauseTime);
    ForEachTimer([backgroundTime](CommonTimer& timer) { timer.OnGameRunInForeground(backgroundTime); });
}

} // namespace game
