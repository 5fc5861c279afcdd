#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace game {

struct Storage_Time;

enum class EEnterGameType : int32_t {
    FirstTime, ///< No save was loaded.
    Morrow,    ///< The calendar day has changed since the last save.
    Today,
};
BOOST_DESCRIBE_ENUM(EEnterGameType, FirstTime, Morrow, Today)

/// When the player came and last left, as stamps of `TimeHelper`.
class ObjTime {
public:
    void LoadData(const Storage_Time& storage);
    void BeforeSaveDataToStorage();

    int m_enterTimeStamp = 0; ///< When this run loaded the save.
    int m_exitTimeStamp = 0;  ///< Of the last save.
    EEnterGameType m_enterGameType = EEnterGameType::Today;
    int m_offlineTimes = 0; ///< Seconds between the two.
};

} // namespace game
