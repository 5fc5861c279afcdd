/*
 * Defines what the server sends: answers to requests, and notifications that come unasked. The
 * structs hold data only, and their Boost.Describe lines make the members visible to generic code.
 * Members start at zero or empty, so a freshly made message already looks filled in.
 */
#pragma once

#include "net/messages/Records.h"

/// The server's answers and notifications.
namespace csproto {

struct CSResHello : Message {
    uint32_t SvrTime = 0;
};
BOOST_DESCRIBE_STRUCT(CSResHello, (), (SvrTime))

struct CSResAccountLogin : Message {
    // Zero is also the default, so a zero here does not prove that anyone has set it.
    uint32_t Result = 0;
    // Test it before use: an answer can exist without a player, whatever `Result` says.
    std::optional<CSGamePlayer> Player;
    // A number used as a flag; its type is not `bool`, so the value is not confined to 0 and 1.
    uint32_t isNewAccount = 0;
};
BOOST_DESCRIBE_STRUCT(CSResAccountLogin, (), (Result, Player, isNewAccount))

struct CSResProtocolError : Message {
    uint32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResProtocolError, (), (Result))

struct CSResAccountLogout : Message {
    uint32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResAccountLogout, (), (Result))

struct CSResBindAccount : Message {
    uint32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResBindAccount, (), (Result))

struct CSResPay : Message {
    uint32_t Result = 0;
    std::optional<CSPayInfo> Detail;
};
BOOST_DESCRIBE_STRUCT(CSResPay, (), (Result, Detail))

struct CSResGameCharLevelRanking : Message {
    // The describe line below repeats this spelling, and a rename has to change both.
    std::vector<CSGameCharLevelRanking> GameRinkingData;
};
BOOST_DESCRIBE_STRUCT(CSResGameCharLevelRanking, (), (GameRinkingData))

struct CSResEnterBattle : Message {
    // Signed, as in the battle and level messages, while the account and payment answers use an
    // unsigned `Result`. Shared handling has to convert: -1 stored in the unsigned kind becomes
    // 4294967295.
    int32_t Result = 0;
    int32_t Duration = 0;
    std::vector<CSBattleActor> Actors;
};
BOOST_DESCRIBE_STRUCT(CSResEnterBattle, (), (Result, Duration, Actors))

struct CSResBattleStart : Message {
    int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResBattleStart, (), (Result))

struct CSResStartAttack : Message {
    int32_t Result = 0;
    // `CSReqHit` has a field of the same name and type.
    int32_t AttackID = 0;
};
BOOST_DESCRIBE_STRUCT(CSResStartAttack, (), (Result, AttackID))

struct CSResHit : Message {
    int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResHit, (), (Result))

struct CSNotifyGenerateTarget : Message {
    // An empty list and a list that was never filled look the same here, as with the other
    // vectors.
    std::vector<CSBattleActor> Actors;
};
BOOST_DESCRIBE_STRUCT(CSNotifyGenerateTarget, (), (Actors))

struct CSNotifyDamage : Message {
    Text ActorID;
    int32_t Dmg = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifyDamage, (), (ActorID, Dmg))

struct CSNotifyRoundNum : Message {
    int32_t Number = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifyRoundNum, (), (Number))

struct CSNotifyGameOver : Message {
    int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifyGameOver, (), (Result))

struct CSNotifyTargetDead : Message {
    Text ActorID;
};
BOOST_DESCRIBE_STRUCT(CSNotifyTargetDead, (), (ActorID))

struct CSNotifyBattleResult : Message {
    int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifyBattleResult, (), (Result))

struct CSNotifySkillCD : Message {
    Text ActorID;
    int32_t SkillID = 0;
    int32_t SkillCD = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifySkillCD, (), (ActorID, SkillID, SkillCD))

struct CSResExitBattle : Message {
    int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResExitBattle, (), (Result))

struct CSResBattleSquare : Message {
    std::vector<CSBattleUnit> Elements;
};
BOOST_DESCRIBE_STRUCT(CSResBattleSquare, (), (Elements))

struct CSResGetLevels : Message {
    std::vector<CSLevelInfo> Levels;
};
BOOST_DESCRIBE_STRUCT(CSResGetLevels, (), (Levels))

struct CSResCompleteLevel : Message {
    int32_t Result = 0;
};
BOOST_DESCRIBE_STRUCT(CSResCompleteLevel, (), (Result))

struct CSNotifyPayResult : Message {
    uint32_t Result = 0;
    // Unsigned number, while `CSReqPay` holds its `ProductID` as text, so the two cannot be
    // compared without a conversion.
    uint32_t ProductID = 0;
};
BOOST_DESCRIBE_STRUCT(CSNotifyPayResult, (), (Result, ProductID))

} // namespace csproto
