/*
 * Converts the server's message body to and from bytes and lists the types that belong to it.
 * Decoding differs from the request side in that it runs under a heap allowance.
 */
#include "net/messages/Envelopes.h"
#include "net/messages/MessageTypes.h"

namespace csproto {

std::vector<game::KnownType> ResponseTypes() {
    // Besides the messages, this names the records nested in them. `CSLevelInfo` is carried by
    // `CSReqCompleteLevel` too, yet `RequestTypes` leaves it out, so whoever needs a description
    // of that request's contents needs this list as well.
    return {MESSAGE_TYPE(CSMsgResBody),
            MESSAGE_TYPE(CSNotifyBattleResult),
            MESSAGE_TYPE(CSNotifyDamage),
            MESSAGE_TYPE(CSNotifyGameOver),
            MESSAGE_TYPE(CSNotifyGenerateTarget),
            MESSAGE_TYPE(CSNotifyPayResult),
            MESSAGE_TYPE(CSNotifyRoundNum),
            MESSAGE_TYPE(CSNotifySkillCD),
            MESSAGE_TYPE(CSNotifyTargetDead),
            MESSAGE_TYPE(CSResAccountLogin),
            MESSAGE_TYPE(CSResAccountLogout),
            MESSAGE_TYPE(CSResBattleSquare),
            MESSAGE_TYPE(CSResBattleStart),
            MESSAGE_TYPE(CSResBindAccount),
            MESSAGE_TYPE(CSResCompleteLevel),
            MESSAGE_TYPE(CSResEnterBattle),
            MESSAGE_TYPE(CSResExitBattle),
            MESSAGE_TYPE(CSResGameCharLevelRanking),
            MESSAGE_TYPE(CSResGetLevels),
            MESSAGE_TYPE(CSResHello),
            MESSAGE_TYPE(CSResHit),
            MESSAGE_TYPE(CSResPay),
            MESSAGE_TYPE(CSResProtocolError),
            MESSAGE_TYPE(CSResStartAttack),
            MESSAGE_TYPE(CSBattleActor),
            MESSAGE_TYPE(CSBattleUnit),
            MESSAGE_TYPE(CSBuyRecord),
            MESSAGE_TYPE(CSGameAchievement),
            MESSAGE_TYPE(CSGameChar),
            MESSAGE_TYPE(CSGameCharLevelRanking),
            MESSAGE_TYPE(CSGameItem),
            MESSAGE_TYPE(CSGamePet),
            MESSAGE_TYPE(CSGamePlayer),
            MESSAGE_TYPE(CSLevelInfo),
            MESSAGE_TYPE(CSPayInfo),
            MESSAGE_TYPE(CSSkill)};
}

std::string Encode(const CSMsgResBody& body) {
    return game::wire::Encode(body);
}

CSMsgResBody DecodeResBody(std::string_view bytes) {
    // Made afresh for each call from the length of the input and two constants, so one message
    // cannot use up the allowance of the next. The decoder gets a pointer to this local, which
    // therefore has to live until `Decode` returns.
    engine::HeapAllowance allowance(bytes.size(), kDecodingAllowance, kDecodingAllowancePerByte);
    return game::wire::Decode<CSMsgResBody>(bytes, &allowance);
}

} // namespace csproto
