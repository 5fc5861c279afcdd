/*
 * Declares the plain records that messages carry, nested by value: a player holds characters, and
 * a character holds its items, pets, achievements and purchases. Each struct is followed by a
 * description that lists its members, and generic code walks the fields through that list. A
 * member missing from the list is invisible to such code.
 */
#pragma once

#include "data/wire/Record.h"

#include <optional>
#include <vector>

/// The game server's protocol. A field's number is its place in its record's list, so fields are only ever appended.
/// These records travel inside other messages.
namespace csproto {

using Message = game::wire::Extensible;
using game::wire::Text;

struct CSGameItem : Message {
    // A plain number cannot show that it was never set, unlike the optional members of the
    // envelopes: 0 may be either.
    uint32_t ID = 0;
    uint32_t Count = 0;
    uint32_t Status = 0;
    uint32_t IsNew = 0;
};
// The empty parentheses are the list of bases, so only the four named members are described. Their
// order here counts, not that of the declarations: `Count` is second because it is named second.
BOOST_DESCRIBE_STRUCT(CSGameItem, (), (ID, Count, Status, IsNew))

struct CSGamePet : Message {
    uint32_t ID = 0;
    std::vector<uint32_t> Decorations;
    uint32_t Status = 0;
    uint32_t Type = 0;
    uint32_t Attack = 0;
    uint32_t Defense = 0;
    uint32_t Hp = 0;
};
BOOST_DESCRIBE_STRUCT(CSGamePet, (), (ID, Decorations, Status, Type, Attack, Defense, Hp))

struct CSGameAchievement : Message {
    uint32_t ID = 0;
    uint32_t Status = 0;
    uint32_t CurProgress = 0;
    uint32_t MaxProgress = 0;
    uint32_t FinishTime = 0;
};
BOOST_DESCRIBE_STRUCT(CSGameAchievement, (), (ID, Status, CurProgress, MaxProgress, FinishTime))

struct CSBuyRecord : Message {
    uint32_t ID = 0;
    uint32_t Count = 0;
    uint32_t Rmb = 0;
    uint32_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(CSBuyRecord, (), (ID, Count, Rmb, Time))

struct CSGameChar : Message {
    uint32_t ID = 0;
    Text Name;
    uint32_t Level = 0;
    uint32_t Money = 0;
    uint32_t MainPetID = 0;
    // Held by value, so copying a character copies all four lists.
    std::vector<CSGameItem> Items;
    std::vector<CSGamePet> Pets;
    std::vector<CSGameAchievement> Achievements;
    std::vector<CSBuyRecord> BuyRecords;
};
BOOST_DESCRIBE_STRUCT(CSGameChar, (), (ID, Name, Level, Money, MainPetID, Items, Pets, Achievements, BuyRecords))

/// What the server knows of an account.
struct CSGamePlayer : Message {
    // Text, while a character's `ID` is a number.
    Text ID;
    Text Name;
    std::vector<CSGameChar> Chars;
};
BOOST_DESCRIBE_STRUCT(CSGamePlayer, (), (ID, Name, Chars))

/// The order that the server opened for a payment.
struct CSPayInfo : Message {
    Text OrderID;
    Text Extension;
    int32_t RetCode = 0;
    // A number here, whereas a payment request takes its `ProductID` as text, such as "7". Convert
    // one before comparing them.
    int32_t ProductID = 0;
};
BOOST_DESCRIBE_STRUCT(CSPayInfo, (), (OrderID, Extension, RetCode, ProductID))

struct CSLevelInfo : Message {
    int32_t ID = 0;
    int32_t ChapterID = 0;
    int32_t Status = 0;
    int32_t Star = 0;
};
BOOST_DESCRIBE_STRUCT(CSLevelInfo, (), (ID, ChapterID, Status, Star))

struct CSSkill : Message {
    int32_t ID = 0;
    int32_t CD = 0;
    int32_t Energy = 0;
};
BOOST_DESCRIBE_STRUCT(CSSkill, (), (ID, CD, Energy))

struct CSBattleActor : Message {
    Text ID;
    int32_t Attack = 0;
    int32_t Defense = 0;
    int32_t HP = 0;
    int32_t Energy = 0;
    int32_t EnergyCD = 0;
    // `CSSkill` has to stay above this struct, which uses it as an element type.
    std::vector<CSSkill> Skills;
};
BOOST_DESCRIBE_STRUCT(CSBattleActor, (), (ID, Attack, Defense, HP, Energy, EnergyCD, Skills))

struct CSBattleUnit : Message {
    int32_t Index = 0;
    Text ID;
    int32_t Type = 0;
    int32_t Status = 0;
    Text Name;
    int32_t Power = 0;
};
BOOST_DESCRIBE_STRUCT(CSBattleUnit, (), (Index, ID, Type, Status, Name, Power))

struct CSGameCharLevelRanking : Message {
    // Has the type of `CSGameChar::ID`, not that of `CSGamePlayer::ID`, which is text.
    uint32_t PlayerID = 0;
    Text PlayerName;
    uint32_t Level = 0;
};
BOOST_DESCRIBE_STRUCT(CSGameCharLevelRanking, (), (PlayerID, PlayerName, Level))

} // namespace csproto
