#pragma once

#include "net/messages/Requests.h"
#include "net/messages/Responses.h"

/// The body of every packet is an envelope with one member set. That member's field number is the command id.
namespace csproto {

struct Consts {
    static constexpr int32_t CS_PROTO_VERSION = 10000;
};

/// From the client.
struct CSMsgReqBody : Message {
    static constexpr uint32_t kFieldNumbers[] = {10001, 10003, 10101, 10103, 10105, 20001, 30001,
                                                 30003, 30005, 30007, 30091, 30093, 30201, 30203};

    std::optional<CSReqHello> Hello;
    std::optional<CSReqAccountLogin> AccLogin;
    std::optional<CSReqAccountLogout> AccLogout;
    std::optional<CSReqBindAccount> ReqBindAccount;
    std::optional<CSReqPay> Pay;
    std::optional<CSReqGameRanking> GameRanking;
    std::optional<CSReqEnterBattle> ReqEnterBattle;
    std::optional<CSReqEnterBattleSuccess> EnterBattleSuccess;
    std::optional<CSReqStartAttack> ReqStartAttack;
    std::optional<CSReqHit> ReqHit;
    std::optional<CSReqExitBattle> ReqExitBattle;
    std::optional<CSReqBattleSquare> ReqBattleSquare;
    std::optional<CSReqGetLevels> ReqGetLevels;
    std::optional<CSReqCompleteLevel> ReqCompleteLevel;
};
BOOST_DESCRIBE_STRUCT(CSMsgReqBody, (),
                      (Hello, AccLogin, AccLogout, ReqBindAccount, Pay, GameRanking, ReqEnterBattle, EnterBattleSuccess,
                       ReqStartAttack, ReqHit, ReqExitBattle, ReqBattleSquare, ReqGetLevels, ReqCompleteLevel))

/// From the server, which may leave out the member that the head names. Its members are declared in the order of
/// their field numbers, the order in which they are written, so `NotifyPayResult` comes last.
struct CSMsgResBody : Message {
    static constexpr uint32_t kFieldNumbers[] = {10002, 10004, 10005, 10102, 10104, 10106, 20002, 30002,
                                                 30004, 30006, 30008, 30009, 30010, 30011, 30012, 30013,
                                                 30014, 30015, 30092, 30094, 30202, 30204, 101067};

    std::optional<CSResHello> Hello;
    std::optional<CSResAccountLogin> AccLogin;
    std::optional<CSResProtocolError> ProtocolError;
    std::optional<CSResAccountLogout> AccLogout;
    std::optional<CSResBindAccount> ResBindAccount;
    std::optional<CSResPay> Pay;
    std::optional<CSResGameCharLevelRanking> GameCharLevelRanking;
    std::optional<CSResEnterBattle> ResEnterBattle;
    std::optional<CSResBattleStart> BattleStart;
    std::optional<CSResStartAttack> ResStartAttack;
    std::optional<CSResHit> ResHit;
    std::optional<CSNotifyGenerateTarget> NotifyGenerateTarget;
    std::optional<CSNotifyDamage> NotifyDamage;
    std::optional<CSNotifyRoundNum> NotifyRoundNum;
    std::optional<CSNotifyGameOver> NotifyGameOver;
    std::optional<CSNotifyTargetDead> NotifyTargetDead;
    std::optional<CSNotifyBattleResult> NotifyBattleResult;
    std::optional<CSNotifySkillCD> NotifySkillCD;
    std::optional<CSResExitBattle> ResExitBattle;
    std::optional<CSResBattleSquare> ResBattleSquare;
    std::optional<CSResGetLevels> ResGetLevels;
    std::optional<CSResCompleteLevel> ResCompleteLevel;
    std::optional<CSNotifyPayResult> NotifyPayResult;
};
BOOST_DESCRIBE_STRUCT(CSMsgResBody, (),
                      (Hello, AccLogin, ProtocolError, AccLogout, ResBindAccount, Pay, GameCharLevelRanking,
                       ResEnterBattle, BattleStart, ResStartAttack, ResHit, NotifyGenerateTarget, NotifyDamage,
                       NotifyRoundNum, NotifyGameOver, NotifyTargetDead, NotifyBattleResult, NotifySkillCD,
                       ResExitBattle, ResBattleSquare, ResGetLevels, ResCompleteLevel, NotifyPayResult))

std::string Encode(const CSMsgReqBody& body);
std::string Encode(const CSMsgResBody& body);
/// What the server's message may take as records: a fixed share, and so much for each byte of its body.
inline constexpr size_t kDecodingAllowance = 1 << 20;
inline constexpr size_t kDecodingAllowancePerByte = 32;

/// Both throw `game::wire::Error`. The server's message throws it too when it would take more than its allowance.
CSMsgReqBody DecodeReqBody(std::string_view bytes);
CSMsgResBody DecodeResBody(std::string_view bytes);

} // namespace csproto
