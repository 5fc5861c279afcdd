#pragma once

#include "foundation/helpers/DateTime.h"
#include "framework/root/GameSystem.h"

namespace game {

/// Why and since when the application has been away.
struct AwakeFromPauseData {
    DateTime pauseTime;
    bool interruptRecon = false;
    bool interruptAwaking = false;
};

/// The time by the game server's clock, and texts of time left. No state of the game enters it.
class GameTime : public GameSystem {
public:
    /// The device's time until `RefreshDelta` has corrected it.
    static DateTime Now() { return LocalNow() + delta; }
    static void RefreshDelta(uint32_t uServerTime);

    /// Until the next time that it is `targetTime` on `targetDay`.
    static std::string TimeLeft(std::chrono::weekday targetDay, TimeSpan targetTime);
    /// Whole days, else whole hours, else "less than an hour".
    static std::string TimeLeft(TimeSpan deltaTime);
    static std::string TimeLeft(int seconds) { return TimeLeft(std::chrono::seconds{seconds}); }
    /// To the second: 1天02:03:04.
    static std::string TimeLeft2(TimeSpan ts);

    /// Listeners for the server's answers. They are in no event map.
    bool OnNetResponse_Hello(const IEvent& evt);
    bool OnNetResponse_AccountLogin(const IEvent&) { return false; }

    static inline DateTime NewBieStartTime;
    static inline DateTime NewBieStartDate;

private:
    static inline TimeSpan delta{};
};

} // namespace game
