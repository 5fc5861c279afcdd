/*
 * Fills one entry of the level list from its level and starts that level on a click. SetData keeps
 * a pointer, not a copy, so the level must outlive the item or be replaced by another SetData.
 */
#include "ui/level/UILevelItem.h"

#include "player/IconHelper.h"
#include "player/ObjLevel.h"
#include "ui/level/UpgradeTrack.h"

namespace game {

void UILevelItem::CreationStep() {
    WhenClicked(m_startLevelBtn, this, &UILevelItem::StartLevel);
}

void UILevelItem::SetData(ObjLevel& objLevel) {
    m_levelData = &objLevel;
    const bool unlocked = objLevel.m_isUnlock;
    Owner().SetName(Format("Level{0}", objLevel.m_DATA->ID));
    // The template leaves the picture empty, so each level shows that of its chapter.
    IconHelper::LoadSprite(m_levelIcon, objLevel.m_DATA->CHAPTER_ICON);
    VE3Zuduze::ImageSetMatGray(m_levelIcon, !unlocked);
    VE3Zuduze::SetActive_Alpha(m_lockObj, !unlocked);
    VE3Zuduze::SetObjActive(m_unlockObj, unlocked);
    VE3Zuduze::SetObjActive(m_isLastLevel, objLevel.HasNextLevel());
    m_startLevelBtn->SetInteractable(unlocked);

    VE3Zuduze::SetText(m_levelNameTx, objLevel.m_DATA->NAME);
    VE3Zuduze::SetText(m_currentGoldTx, objLevel.m_gold.m_accumulativeGold);
    // These three belong to the player, not the level, so they read the same on every item. Of
    // returns a track for each of these types, which is why the results are dereferenced
    // unchecked.
    VE3Zuduze::SetText(m_tabRobberCountTx, UpgradeTrack::Of(EUpgradeLevelType::RobberCount)->value);
    VE3Zuduze::SetText(m_tabTransportSpeedTx, UpgradeTrack::Of(EUpgradeLevelType::TransportSpeed)->value);
    VE3Zuduze::SetText(m_tabGoldPercentTx, UpgradeTrack::Of(EUpgradeLevelType::GoldMutil)->value);
}

void UILevelItem::StartLevel() {
    // The pointer is null until SetData has run, and the lock is read again at the click.
    if (m_levelData && m_levelData->m_isUnlock)
        VE3Zuduze::StartLevel(*m_levelData);
}

} // namespace game
