#pragma once

#include "engine/ui/controls/Slider.h"
#include "gameplay/level/RuntimeLevelData.h"
#include "ui/hud/UIResourcesItem.h"
#include "ui/level/UnlockPanels.h"

namespace game {

class UIFinishAddMoney;

/// The tally after a run: the loot falls through the picture piece by piece while the counters run up.
class UIGameFinish_ final : public Component, public IInitSelf {
public:
    void CreationStep() override;
    void InitSelf() override;
    void Show(std::vector<FinishThrowData> obstacleId);
    void FrameStep() override;

    Ref<GameObject> m_go;
    Ref<ClickMask> m_clickMask; ///< The tap to go on. The level enables it once it has settled what is unlocked.
    ObjectList m_disableInUnlockNewLevel;
    Ref<UIUnlockNewLevel> m_unlockNewLevel;

private:
    void TakeOverFromHud();
    void DropDuePieces();
    void DropPiece(const FinishThrowData& piece);
    void Toss(GameObject& loot) const;
    void ShowProgress(float progress);
    void Finish();

    Ref<Transform> m_objParent;
    float m_scale = 1;
    Vec2 m_leftRightRange{-3, 3};
    Vec2 m_throwVecRange{3, 10};
    std::vector<FinishThrowData> m_obstacleIds; ///< Those still to fall.
    bool m_runing = false;
    bool m_isFinish = false;
    float m_seconds = 0; ///< Collected toward the next piece.
    float m_totalSeconds = 0;
    float m_preSeconds = 0; ///< For each piece.
    Ref<Slider> m_slider;
    Ref<Label> m_sliderPercent;
    Ref<UIResourcesItem> m_gold;
    Ref<UIResourcesItem> m_diamond; ///< May be left out.
    Ref<GameObject> m_tabToContinue;
    Ref<Transform> m_addMoneyTf;
    Ref<UIFinishAddMoney> m_addMoneyPrefab;

    AUTHORED_FIELDS(UIGameFinish_, Component, m_go, m_objParent, m_scale, m_leftRightRange, m_throwVecRange,
                    m_clickMask, m_slider, m_sliderPercent, m_gold, m_diamond, m_disableInUnlockNewLevel,
                    m_unlockNewLevel, m_tabToContinue, m_addMoneyTf, m_addMoneyPrefab)
};

} // namespace game
