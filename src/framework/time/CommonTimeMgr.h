#pragma once

#include "foundation/VessaSingleton.h"
#include "foundation/helpers/DateTime.h"
#include "framework/time/CommonTimer.h"

namespace game {

/// The game's wall clock, and the runner of its countdowns.
///
/// A stamp counts the seconds from 1970-01-01 00:00 on the device's local clock, plus eight hours once the clock has
/// started. The eight hours are never taken off again: saves hold stamps in this form.
class CommonTimeMgr : public VessaSingleton<CommonTimeMgr> {
public:
    /// Starts the clock, once. From here on it follows the engine's real time and no longer the device's clock.
    void Init(int curTimeStamp);
    void UpdateDateTime();

    int GetTimeStamp() const;
    static int GetTimeStamp(DateTime dt);
    static DateTime GetDateTime(int timeStamp);

    /// 01:02:05
    static std::string TimeToString(int seconds);
    /// 00:59, and with hours only from one hour on.
    static std::string TimeToShortString(int seconds);
    /// 1时1分, leaving out the parts that are zero.
    static std::string TimeToString_Chinese(int seconds);

    void AddTimer(const std::shared_ptr<CommonTimer>& timer);
    void RemoveTimer(const std::shared_ptr<CommonTimer>& timer);

protected:
    void FrameStep() override;
    void PauseNotice(bool paused) override;
    void FocusNotice(bool focused) override;

private:
    void ForEachTimer(const std::function<void(CommonTimer&)>& action);

    std::vector<std::shared_ptr<CommonTimer>> m_timers;
    bool m_isGamePause = false;
    double m_pauseTime = 0;
    bool m_init = false;
    int m_startTimeStamp = 0;
    double m_startTime = 0;
    int m_nowTimeStamp = 0;
};

} // namespace game
