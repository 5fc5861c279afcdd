#pragma once

#include "framework/time/CommonTimeMgr.h"

namespace game {

/// The short way to the game's clock. See `CommonTimeMgr` for what a stamp is.
struct TimeHelper {
    static int GetTimeStamp() { return CommonTimeMgr::Instance().GetTimeStamp(); }
    static int GetTimeStamp(DateTime dt) { return CommonTimeMgr::GetTimeStamp(dt); }
    static DateTime GetDateTime(int timeStamp) { return CommonTimeMgr::GetDateTime(timeStamp); }
    /// The midnight that began the stamp's day.
    static DateTime GetDateTimeInDay(int timeStamp) { return DateOf(GetDateTime(timeStamp)); }
    static std::string TimeToString(int seconds) { return CommonTimeMgr::TimeToString(seconds); }
    static std::string TimeToShortString(int seconds) { return CommonTimeMgr::TimeToShortString(seconds); }
    static std::string TimeToString_Chinese(int seconds) { return CommonTimeMgr::TimeToString_Chinese(seconds); }
};

} // namespace game
