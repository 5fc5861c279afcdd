#include "net/messages/MessageTypes.h"

#include "net/messages/Envelopes.h"
#include "net/messages/Unrouted.h"

namespace csproto {

namespace wire = game::wire;

static SubType CheckedSubType(int64_t value) {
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

std::vector<game::KnownType> MessageTypes() {
#define TYPE(Name) game::KnownType::Of<Name>(#Name)
    return {TYPE(CSBattleActor),
            TYPE(CSBattleUnit),
            TYPE(CSBuyRecord),
            TYPE(CSCharInfo),
            TYPE(CSDeviceInfo),
            TYPE(CSGameAchievement),
            TYPE(CSGameBattleEnd),
            TYPE(CSGameBattleSquareEnd),
            TYPE(CSGameBattleSquareStart),
            TYPE(CSGameBattleStart),
            TYPE(CSGameChar),
            TYPE(CSGameCharLevelRanking),
            TYPE(CSGameItem),
            TYPE(CSGamePet),
            TYPE(CSGamePlayer),
            TYPE(CSGameRankingEnd),
            TYPE(CSGameRankingStart),
            TYPE(CSGameStoryEnd),
            TYPE(CSGameStoryStart),
            TYPE(CSLevelInfo),
            TYPE(CSMsgReqBody),
            TYPE(CSMsgResBody),
            TYPE(CSNotifyAccountLogout),
            TYPE(CSNotifyBattleResult),
            TYPE(CSNotifyDamage),
            TYPE(CSNotifyDataChange),
            TYPE(CSNotifyGameOver),
            TYPE(CSNotifyGenerateTarget),
            TYPE(CSNotifyPayResult),
            TYPE(CSNotifyRoundNum),
            TYPE(CSNotifySkillCD),
            TYPE(CSNotifyTargetDead),
            TYPE(CSPayInfo),
            TYPE(CSPlayerEnd),
            TYPE(CSPlayerStart),
            TYPE(CSReqAccountLogin),
            TYPE(CSReqAccountLogout),
            TYPE(CSReqAchievementList),
            TYPE(CSReqAchievementReward),
            TYPE(CSReqBattleSquare),
            TYPE(CSReqBindAccount),
            TYPE(CSReqCompleteLevel),
            TYPE(CSReqEnterBattle),
            TYPE(CSReqEnterBattleSuccess),
            TYPE(CSReqExitBattle),
            TYPE(CSReqGameRanking),
            TYPE(CSReqGetLevels),
            TYPE(CSReqHello),
            TYPE(CSReqHit),
            TYPE(CSReqPay),
            TYPE(CSReqStartAttack),
            TYPE(CSResAccountLogin),
            TYPE(CSResAccountLogout),
            TYPE(CSResAchievementList),
            TYPE(CSResAchievementReward),
            TYPE(CSResBattleSquare),
            TYPE(CSResBattleStart),
            TYPE(CSResBindAccount),
            TYPE(CSResCompleteLevel),
            TYPE(CSResEnterBattle),
            TYPE(CSResExitBattle),
            TYPE(CSResGameCharLevelRanking),
            TYPE(CSResGetLevels),
            TYPE(CSResHello),
            TYPE(CSResHit),
            TYPE(CSResPay),
            TYPE(CSResProtocolError),
            TYPE(CSResStartAttack),
            TYPE(CSSkill),
            TYPE(SubType)};
#undef TYPE
}

std::string Encode(const CSMsgReqBody& body) {
    return wire::Encode(body);
}

std::string Encode(const CSMsgResBody& body) {
    return wire::Encode(body);
}

CSMsgReqBody DecodeReqBody(std::string_view bytes) {
    return wire::Decode<CSMsgReqBody>(bytes);
}

CSMsgResBody DecodeResBody(std::string_view bytes) {
    return wire::Decode<CSMsgResBody>(bytes);
}

} // namespace csproto
