/*
 * Turns a request body into bytes and back through the shared wire codec, and lists the request
 * types as `KnownType` entries, the body included.
 */
#include "net/messages/Envelopes.h"
#include "net/messages/MessageTypes.h"

namespace csproto {

// Nothing collects the types by itself: a struct added to the requests stays out of this list
// until it gets its own entry.
std::vector<game::KnownType> RequestTypes() {
    return {MESSAGE_TYPE(CSMsgReqBody),       MESSAGE_TYPE(CSReqAccountLogin),
            MESSAGE_TYPE(CSReqAccountLogout), MESSAGE_TYPE(CSReqBattleSquare),
            MESSAGE_TYPE(CSReqBindAccount),   MESSAGE_TYPE(CSReqCompleteLevel),
            MESSAGE_TYPE(CSReqEnterBattle),   MESSAGE_TYPE(CSReqEnterBattleSuccess),
            MESSAGE_TYPE(CSReqExitBattle),    MESSAGE_TYPE(CSReqGameRanking),
            MESSAGE_TYPE(CSReqGetLevels),     MESSAGE_TYPE(CSReqHello),
            MESSAGE_TYPE(CSReqHit),           MESSAGE_TYPE(CSReqPay),
            MESSAGE_TYPE(CSReqStartAttack)};
}

std::string Encode(const CSMsgReqBody& body) {
    return game::wire::Encode(body);
}

CSMsgReqBody DecodeReqBody(std::string_view bytes) {
    return game::wire::Decode<CSMsgReqBody>(bytes);
}

} // namespace csproto
