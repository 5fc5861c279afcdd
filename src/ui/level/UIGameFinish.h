#pragma once

#include "engine/ui/controls/Slider.h"
#include "ui/hud/UIResourcesItem.h"
#include "ui/level/BoostIndicators.h"
#include "ui/level/UIGameFinish_PropertyItem.h"
#include "ui/level/UnlockPanels.h"

namespace game {

class ChapterIcon;
struct LEVEL_DATA;

/// The screen between two levels: where the player stands, the upgrades, and the start of the next run.
class UIGameFinish final : public UIBase, public IInitSelf {
public:
    void InitSelf() override;
    void Show(ObjLevel& levelData);
    /// Closes the screen, once, and has the camera lead into play.
    void Hide();
    void RefreshGoldBtn();

    Ref<GameObject> m_go;
    Ref<UIGoldEarning> m_goldEaring;
    Ref<UICarrySpeed> m_carrySpeedEaring;
    Ref<UIUnlockBoss> m_unlockBoss;
    Ref<UIUnlockPolice> m_unlockPolice;

private:
    EventMap GetUIEventMap() override;
    void OnCreated() override;
    bool UpdateItemCount(const IEvent& evt);
    void ShowChapterIcon(const LEVEL_DATA& level);
    Routine SpringInOnceUncovered();
    /// Sprung in, and with no loading screen over it.
    bool IsFullyShown() const;

    Ref<Slider> m_collectionGoldSlider;
    Ref<Label> m_collectionGoldTx;
    Ref<Button> m_mainHomeBtn;
    Ref<GameObject> m_redPoint;
    Ref<Button> m_closeBtn;
    Ref<ClickMask> m_startGameMask;
    Ref<UIResourcesItem> m_gold;
    Ref<UIResourcesItem> m_diamond;
    std::vector<Ref<Label>> m_levelNameTx;
    Ref<Image> m_currentChapterIcon;
    Ref<Image> m_nextChapterIcon;
    Ref<Transform> m_levelsParent;
    Ref<ChapterIcon> m_levelIconPrefab;
    Ref<UIGameFinish_PropertyItem> m_upgradeRobberCount;
    Ref<UIGameFinish_PropertyItem> m_upgradeRobberTransportSpeed;
    Ref<UIGameFinish_PropertyItem> m_upgardeGoldMutil;
    Ref<Animator_Trigger> m_startAnim; ///< Its first animation closes the screen.
    bool m_hide = false;

    AUTHORED_FIELDS(UIGameFinish, UIBase, m_go, m_collectionGoldSlider, m_collectionGoldTx, m_mainHomeBtn, m_redPoint,
                    m_closeBtn, m_startGameMask, m_gold, m_diamond, m_levelNameTx, m_goldEaring, m_carrySpeedEaring,
                    m_currentChapterIcon, m_nextChapterIcon, m_levelsParent, m_levelIconPrefab, m_upgradeRobberCount,
                    m_upgradeRobberTransportSpeed, m_upgardeGoldMutil, m_unlockBoss, m_unlockPolice, m_startAnim)
};

} // namespace game
