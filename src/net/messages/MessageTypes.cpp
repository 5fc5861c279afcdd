/*
 * Collects the protocol's known types from three lists into one, and gives `SubType` its own
 * reading and writing. Both directions go through the same range check, so a value outside the
 * enum throws instead of passing on.
 */
#include "net/messages/MessageTypes.h"

#include "net/messages/Unrouted.h"

namespace csproto {

namespace wire = game::wire;

static SubType CheckedSubType(int64_t value) {
    // Compared in 64 bits, before any narrowing: 4294967297 is refused here, where a cast to 32
    // bits first would have made it 1.
    if (value < static_cast<int>(SubType::NONE) || value > static_cast<int>(SubType::INT8))
        throw wire::Error(std::to_string(value) + " is no SubType");
    return static_cast<SubType>(value);
}

static void Write(SubType value, wire::Writer& writer) {
    writer.Write(1, static_cast<int32_t>(CheckedSubType(static_cast<int32_t>(value))));
}

static void Read(SubType& value, wire::Reader& reader) {
    value = CheckedSubType(static_cast<int64_t>(reader.ReadVarint()));
}

// Types that are members of neither envelope. The list is kept by hand, and a type left out of it
// does not reach `MessageTypes` from here.
static std::vector<game::KnownType> UnroutedTypes() {
    return {MESSAGE_TYPE(CSCharInfo),
            MESSAGE_TYPE(CSDeviceInfo),
            MESSAGE_TYPE(CSGameBattleEnd),
            MESSAGE_TYPE(CSGameBattleSquareEnd),
            MESSAGE_TYPE(CSGameBattleSquareStart),
            MESSAGE_TYPE(CSGameBattleStart),
            MESSAGE_TYPE(CSGameRankingEnd),
            MESSAGE_TYPE(CSGameRankingStart),
            MESSAGE_TYPE(CSGameStoryEnd),
            MESSAGE_TYPE(CSGameStoryStart),
            MESSAGE_TYPE(CSNotifyAccountLogout),
            MESSAGE_TYPE(CSNotifyDataChange),
            MESSAGE_TYPE(CSPlayerEnd),
            MESSAGE_TYPE(CSPlayerStart),
            MESSAGE_TYPE(CSReqAchievementList),
            MESSAGE_TYPE(CSReqAchievementReward),
            MESSAGE_TYPE(CSResAchievementList),
            MESSAGE_TYPE(CSResAchievementReward),
            MESSAGE_TYPE(SubType)};
}

std::vector<game::KnownType> MessageTypes() {
    std::vector<game::KnownType> types;
    for (const auto& share : {RequestTypes(), ResponseTypes(), UnroutedTypes()})
        types.insert(types.end(), share.begin(), share.end());
    // Joining the lists leaves names in order within a list at best, so the sort has to follow the
    // last insert.
    std::ranges::sort(types, {}, &game::KnownType::name);
    return types;
}

} // namespace csproto
