/*
 * Defines the request messages as plain data structs, each with a Boost.Describe line through
 * which generic code can walk its members. A member missing from that line still compiles but is
 * invisible to such code, so the two have to change together.
 */
#pragma once

#include "net/messages/Records.h"

/// What the client asks of the server.
namespace csproto {

/// The heartbeat.
struct CSReqHello : Message {
    int32_t Reserve = 0;
};
// The empty second argument declares no bases, so the description shows nothing of `Message`.
BOOST_DESCRIBE_STRUCT(CSReqHello, (), (Reserve))

/// Sent after every successful connect.
struct CSReqAccountLogin : Message {
    uint32_t ProtocolVersion = 0;
    Text ClientVersion;
    Text U8ID;
    Text U8Name;
    Text AccessToken;
    int32_t ChannelID = 0;
    int32_t AccountType = 0;
    int32_t LoginType = 0;
    int32_t ReConnection = 0;
};
BOOST_DESCRIBE_STRUCT(CSReqAccountLogin, (),
                      (ProtocolVersion, ClientVersion, U8ID, U8Name, AccessToken, ChannelID, AccountType, LoginType,
                       ReConnection))

struct CSReqAccountLogout : Message {};
BOOST_DESCRIBE_STRUCT(CSReqAccountLogout, (), ())

struct CSReqBindAccount : Message {
    Text NewU8ID;
    Text NewU8Name;
    Text AccessToken;
    // Its neighbours are `Text`; giving it their type could change what is sent for an empty
    // value.
    std::string Extension; ///< Left out when empty.
};
BOOST_DESCRIBE_STRUCT(CSReqBindAccount, (), (NewU8ID, NewU8Name, AccessToken, Extension))

struct CSReqPay : Message {
    // A number here, but text in the login and bind requests, so an id held as text has to be
    // converted and must not exceed 2147483647.
    int32_t U8ID = 0;
    Text ProductID;
    int32_t ProductPrice = 0;
};
BOOST_DESCRIBE_STRUCT(CSReqPay, (), (U8ID, ProductID, ProductPrice))

struct CSReqGameRanking : Message {
    uint32_t ID = 0;
};
BOOST_DESCRIBE_STRUCT(CSReqGameRanking, (), (ID))

struct CSReqEnterBattle : Message {
    int32_t Type = 0;
};
BOOST_DESCRIBE_STRUCT(CSReqEnterBattle, (), (Type))

struct CSReqEnterBattleSuccess : Message {};
BOOST_DESCRIBE_STRUCT(CSReqEnterBattleSuccess, (), ())

struct CSReqStartAttack : Message {
    // Holds a number and not a member name, so check it whenever the members below change.
    static constexpr uint32_t kOmittedWhenZero[] = {1};

    int32_t ReqID = 0;
    Text Attack;
    Text Defense;
};
BOOST_DESCRIBE_STRUCT(CSReqStartAttack, (), (ReqID, Attack, Defense))

struct CSReqHit : Message {
    int32_t AttackID = 0;
};
BOOST_DESCRIBE_STRUCT(CSReqHit, (), (AttackID))

struct CSReqExitBattle : Message {};
BOOST_DESCRIBE_STRUCT(CSReqExitBattle, (), ())

struct CSReqBattleSquare : Message {};
BOOST_DESCRIBE_STRUCT(CSReqBattleSquare, (), ())

struct CSReqGetLevels : Message {};
BOOST_DESCRIBE_STRUCT(CSReqGetLevels, (), ())

struct CSReqCompleteLevel : Message {
    // Empty means no level at all, which differs from a level whose fields are zero.
    std::optional<CSLevelInfo> Level;
};
BOOST_DESCRIBE_STRUCT(CSReqCompleteLevel, (), (Level))

} // namespace csproto
