/*
 * Puts the upgrade tracks of the player's ObjTab into one common form, so that screens need not
 * know which track they show. Of picks the builder for a type and returns a snapshot with finished
 * texts; Upgrade passes the purchase to the same tab. A snapshot does not follow a later purchase,
 * so callers ask Of again afterwards.
 */
#include "ui/level/UpgradeTrack.h"

#include "framework/helpers/DoubleTool.h"
#include "framework/helpers/VE3Zuduze.h"
#include "player/GameSaver.h"
#include "ui/ScreenConstants.h"

namespace game {
namespace {

/// The difference of two steps carries the error of both, which would read 9.99999.
std::string Tidy(float number) {
    // At most three decimals are kept and trailing zeros dropped: 9.99999 reads 10, and 1.25 stays
    // 1.25.
    return ToText(number, "0.###");
}

// Takes a fraction, not a percentage: 0.15 reads "+15%".
std::string Bonus(float share) {
    return VE3Zuduze::GetFormatTranslate("+{0}%", Tidy(share * 100));
}

template <class Step>
int LevelOf(const Step* step) {
    // A track without a current step counts as level 0.
    return step ? step->LEVEL : 0;
}

UpgradeTrack CrewTrack(const ObjTab& tab) {
    return {.level = LevelOf(tab.m_ROBBOR_COUNT),
            .value = DoubleTool::ToStringUnit(tab.GetRobborCount()),
            .gain = VE3Zuduze::GetFormatTranslate("+{0}", tab.RobborCount_UpgradeAddValue()),
            .cost = tab.RobborCount_UpgradeNeedGold(),
            .hasNextLevel = tab.RobborCount_HasNextLevel(),
            .enoughGold = tab.RobborCount_EnoughResourcesToUpgrade()};
}

UpgradeTrack SpeedTrack(const ObjTab& tab) {
    // The unit text comes from the screen texts; only the number passes through Tidy.
    return {.level = LevelOf(tab.m_ROBBOR_TRANSPORT_SPEED),
            .value = VE3Zuduze::GetFormatTranslate(ScreenText(EScreenText::CarrySpeed), Tidy(tab.GetTransportSpeed())),
            .gain = VE3Zuduze::GetFormatTranslate("+{0}", Tidy(tab.TransportSpeed_UpgradeAddValue())),
            .cost = tab.TransportSpeed_UpgradeNeedGold(),
            .hasNextLevel = tab.TransportSpeed_HasNextLevel(),
            .enoughGold = tab.TransportSpeed_EnoughResourcesToUpgrade()};
}

UpgradeTrack GoldTrack(const ObjTab& tab) {
    return {.level = LevelOf(tab.m_GOLD),
            .value = Bonus(tab.GetGoldIncome()),
            .gain = Bonus(tab.Gold_UpgradeAddValue()),
            .cost = tab.Gold_UpgradeNeedGold(),
            .hasNextLevel = tab.Gold_HasNextLevel(),
            .enoughGold = tab.Gold_EnoughResourcesToUpgrade()};
}

} // namespace

std::optional<UpgradeTrack> UpgradeTrack::Of(EUpgradeLevelType type) {
    const ObjTab& tab = GameSaver::Instance().Recoder.m_tab;
    switch (type) {
    case EUpgradeLevelType::RobberCount: return CrewTrack(tab);
    case EUpgradeLevelType::TransportSpeed: return SpeedTrack(tab);
    case EUpgradeLevelType::GoldMutil: return GoldTrack(tab);
    // None ends up here as well. A new track needs a case both here and in Upgrade, or its card
    // stays without values and cannot buy.
    default: return std::nullopt;
    }
}

UpgradeRes UpgradeTrack::Upgrade(EUpgradeLevelType type) {
    ObjTab& tab = GameSaver::Instance().Recoder.m_tab;
    switch (type) {
    case EUpgradeLevelType::RobberCount: return tab.RobborCount_Upgrade();
    case EUpgradeLevelType::TransportSpeed: return tab.TransportSpeed_Upgrade();
    case EUpgradeLevelType::GoldMutil: return tab.Gold_Upgrade();
    default: return {};
    }
}

} // namespace game
