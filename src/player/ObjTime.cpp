/*
 * Works out how long the player was away and whether the day has changed, from the stamp of the
 * last save and the present one. BeforeSaveDataToStorage has to run before the record is written,
 * since the next LoadData compares with that stamp.
 */
#include "player/ObjTime.h"

#include "foundation/logging/Debugger.h"
#include "framework/time/TimeHelper.h"
#include "player/save/StorageRecords.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <climits>

namespace game {

namespace {

std::string DateTimeText(int stamp) {
    return fmt::format("{:%F %T}", fmt::gmtime(std::time_t{stamp}));
}

} // namespace

void ObjTime::LoadData(const Storage_Time& storage) {
    m_enterTimeStamp = TimeHelper::GetTimeStamp();
    m_exitTimeStamp = storage.m_exitTimeStamp;
    if (m_enterTimeStamp != 0 && m_exitTimeStamp != 0) {
        // Subtracted in 64 bits, so that the difference cannot overflow before the clamp. A clock
        // set back gives 0: 100 - 160 is -60.
        m_offlineTimes = static_cast<int>(std::clamp<int64_t>(int64_t{m_enterTimeStamp} - m_exitTimeStamp, 0, INT_MAX));
        // Dates, not hours, decide: two minutes across midnight make it Morrow.
        const bool sameDay =
            TimeHelper::GetDateTimeInDay(m_enterTimeStamp) == TimeHelper::GetDateTimeInDay(m_exitTimeStamp);
        m_enterGameType = sameDay ? EEnterGameType::Today : EEnterGameType::Morrow;
    } else {
        m_offlineTimes = 0;
        m_enterGameType = EEnterGameType::FirstTime;
    }
    Debugger::Log("进入游戏,时间:{0}->{1},离线时长:{2}秒", DateTimeText(m_exitTimeStamp),
                  DateTimeText(m_enterTimeStamp), m_offlineTimes);
}

void ObjTime::BeforeSaveDataToStorage() {
    m_exitTimeStamp = TimeHelper::GetTimeStamp();
}

} // namespace game
