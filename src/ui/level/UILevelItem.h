#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/ScreenTools.h"

namespace game {

/// One level of the home screen's list. Its object is named "Level" and the level's id.
class UILevelItem final : public Component {
public:
    void CreationStep() override;
    void SetData(ObjLevel& objLevel);

private:
    void StartLevel();

    Ref<Image> m_levelIcon;
    Ref<CanvasGroup> m_lockObj;
    Ref<Label> m_unlockTips;
    Ref<GameObject> m_unlockObj;
    Ref<Label> m_levelNameTx;
    Ref<Label> m_currentGoldTx;
    Ref<Label> m_tabRobberCountTx;
    Ref<Label> m_tabTransportSpeedTx;
    Ref<Label> m_tabGoldPercentTx;
    Ref<Button> m_startLevelBtn;
    ObjLevel* m_levelData = nullptr;
    Ref<GameObject> m_isLastLevel; ///< The link to the next level: on for every level but the last.

    AUTHORED_FIELDS(UILevelItem, Component, m_levelIcon, m_lockObj, m_unlockTips, m_unlockObj, m_levelNameTx,
                    m_currentGoldTx, m_tabRobberCountTx, m_tabTransportSpeedTx, m_tabGoldPercentTx, m_startLevelBtn,
                    m_isLastLevel)
};

} // namespace game
