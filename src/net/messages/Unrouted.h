/*
 * Defines further protocol structs in the same described form as the requests and responses.
 * Neither `RequestTypes` nor `ResponseTypes` names one of them, so code that works from those
 * lists does not learn of them. Routing one takes an entry there as well as a place in an
 * envelope.
 */
#pragma once

#include "net/messages/Records.h"

/// The types of the protocol that no envelope carries.
namespace csproto {

// Counting starts at 1, which makes `UINT16` 2, `INT16` 3, `UINT8` 4 and `INT8` 5. A
// value-initialised `SubType` is 0 and matches no enumerator, so it is not the same as `NONE`.
enum class SubType : int32_t { NONE = 1, UINT16, INT16, UINT8, INT8 };

struct CSReqAchievementList : Message {};
BOOST_DESCRIBE_STRUCT(CSReqAchievementList, (), ())

struct CSReqAchievementReward : Message {
    uint32_t ID = 0;
};
BOOST_DESCRIBE_STRUCT(CSReqAchievementReward, (), (ID))

struct CSResAchievementList : Message {
    std::vector<CSGameAchievement> AchievementList;
};
BOOST_DESCRIBE_STRUCT(CSResAchievementList, (), (AchievementList))

struct CSResAchievementReward : Message {
    uint32_t Result = 0;
    // At most one item, despite the plural name; empty means that there is none.
    std::optional<CSGameItem> Items;
};
BOOST_DESCRIBE_STRUCT(CSResAchievementReward, (), (Result, Items))

struct CSNotifyAccountLogout : Message {
    int32_t Reason = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifyAccountLogout, (), (Reason))

struct CSNotifyDataChange : Message {
    // Concerns numeric fields by number; the string `Name` has its own rule, given beside it.
    static constexpr uint32_t kOmittedWhenZero[] = {1};

    uint32_t ID = 0;
    std::string Name; ///< Left out when empty.
};
BOOST_DESCRIBE_STRUCT(CSNotifyDataChange, (), (ID, Name))

struct CSCharInfo : Message {
    int32_t CharID = 0;
    Text CharName;
    int32_t Level = 0;
    int32_t Money = 0;
    int32_t Attack = 0;
    int32_t Defend = 0;
    // Held by value, so copying the struct copies the whole list of items.
    std::vector<CSGameItem> Items;
};
BOOST_DESCRIBE_STRUCT(CSCharInfo, (), (CharID, CharName, Level, Money, Attack, Defend, Items))

struct CSDeviceInfo : Message {
    int32_t NetworkType = 0;
    int32_t OperatorsType = 0;
    int32_t ScreenWidth = 0;
    // The describe line uses this same spelling, so rename both together or the build breaks.
    int32_t ScreenHight = 0;
    float Density = 0;
    Text SystemHardWare;
    Text CpuHardware;
    uint32_t Memory = 0;
    Text GLRender;
    Text GLVersion;
    Text SystemSoftware;
    int32_t DeviceType = 0;
    int32_t ConnectType = 0;
    Text PayToken;
    Text PF;
};
BOOST_DESCRIBE_STRUCT(CSDeviceInfo, (),
                      (NetworkType, OperatorsType, ScreenWidth, ScreenHight, Density, SystemHardWare, CpuHardware,
                       Memory, GLRender, GLVersion, SystemSoftware, DeviceType, ConnectType, PayToken, PF))

struct CSGameBattleStart : Message {};
// No members: the type alone is the message, as with the other start and end markers below. The
// line with two empty lists is still needed, because Boost.Describe can list the members only of a
// described type.
BOOST_DESCRIBE_STRUCT(CSGameBattleStart, (), ())

struct CSGameBattleEnd : Message {};
BOOST_DESCRIBE_STRUCT(CSGameBattleEnd, (), ())

struct CSGameBattleSquareStart : Message {};
BOOST_DESCRIBE_STRUCT(CSGameBattleSquareStart, (), ())

struct CSGameBattleSquareEnd : Message {};
BOOST_DESCRIBE_STRUCT(CSGameBattleSquareEnd, (), ())

struct CSGameRankingStart : Message {};
BOOST_DESCRIBE_STRUCT(CSGameRankingStart, (), ())

struct CSGameRankingEnd : Message {};
BOOST_DESCRIBE_STRUCT(CSGameRankingEnd, (), ())

struct CSGameStoryStart : Message {};
BOOST_DESCRIBE_STRUCT(CSGameStoryStart, (), ())

struct CSGameStoryEnd : Message {};
BOOST_DESCRIBE_STRUCT(CSGameStoryEnd, (), ())

struct CSPlayerStart : Message {};
BOOST_DESCRIBE_STRUCT(CSPlayerStart, (), ())

struct CSPlayerEnd : Message {};
BOOST_DESCRIBE_STRUCT(CSPlayerEnd, (), ())

} // namespace csproto
