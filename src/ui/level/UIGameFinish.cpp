/*
 * Runs the screen between two levels. `InitSelf` hides it and resets its counters and badges,
 * `Show` fills it from the level, the save and the last haul, and `Hide` plays it out and hands
 * over to the camera. While it is up, item events refresh the boost badges. `m_hide` links these
 * steps: once set, it stops a second close, a late opening animation and further taps on the start
 * area.
 */
#include "ui/level/UIGameFinish.h"

#include "foundation/logging/Debugger.h"
#include "framework/scenes/LoadingCurtain.h"
#include "framework/scenes/SceneChangeController.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"
#include "player/IconHelper.h"
#include "ui/ScreenTools.h"
#include "ui/level/ChapterIcon.h"

namespace game {

void UIGameFinish::OnCreated() {
    WhenClicked(m_mainHomeBtn, this, [] {
        GameSaver::Instance().Recoder.m_levelMgr.SetNotNew();
        VE3Zuduze::GoToHomeScene();
    });
    WhenClicked(m_closeBtn, this, &UIGameFinish::Hide);
    WhenClicked(m_startGameMask, this, &UIGameFinish::Hide);
    // The start area covers the screen, so a quick tap meant for the tally or the loading screen would land on it.
    if (m_startGameMask)
        m_startGameMask->m_takesPress = Handler<bool()>{this, &UIGameFinish::IsFullyShown};
}

void UIGameFinish::InitSelf() {
    m_go->SetActive(false);
    m_goldEaring->RefreshUI();
    m_carrySpeedEaring->InitSelf();
    m_gold->InitSelf();
    m_diamond->InitSelf();
}

void UIGameFinish::Show(ObjLevel& levelData) {
    const ObjPlayer& player = GameSaver::Instance().Recoder;
    m_go->SetActive(true);
    VE3Zuduze::SetObjActive(m_redPoint, player.m_levelMgr.HasNewLevel());
    for (const Ref<Label>& name : m_levelNameTx)
        VE3Zuduze::SetText(name, levelData.m_DATA->NAME);

    const float share = Hub().m_bootyCount.GetCollectionPer();
    VE3Zuduze::SetValue(m_collectionGoldSlider, GoalBarFill(share));
    VE3Zuduze::SetText(m_collectionGoldTx, "{0}%", WholePercent(share));

    m_upgradeRobberCount->SetData(levelData, EUpgradeLevelType::RobberCount);
    m_upgradeRobberTransportSpeed->SetData(levelData, EUpgradeLevelType::TransportSpeed);
    m_upgardeGoldMutil->SetData(levelData, EUpgradeLevelType::GoldMutil);
    m_unlockBoss->Show(player.m_playerUseBoss.m_unlockBossItemId);
    ShowChapterIcon(*Hub().m_levelData->m_DATA);
    // Without a scene change the opening animation is in plain view already and needs no second
    // start.
    if (SceneChangeController::Instance().IsChanging())
        StartRoutine(SpringInOnceUncovered());
}

// Behind the loading screen it would spring in unseen, and be there at once as that lifts.
Routine UIGameFinish::SpringInOnceUncovered() {
    co_await Until{[] { return !SceneChangeController::Instance().IsChanging(); }};
    const Ref<Animator> opening = m_startAnim->m_animator;
    // Giving the animator its own controller again starts the opening over. If the screen was
    // closed during the wait, that would cut into the closing animation.
    if (!m_hide)
        opening->SetController(opening->Controller());
}

void UIGameFinish::Hide() {
    // The close button and the start area both lead here, so a second call must not replay the
    // animation or change the camera's state again.
    if (std::exchange(m_hide, true))
        return;
    m_startAnim->PlayAnim1();
    Hub().m_cameraRoot->m_stateData.ChangeState(ECameraStateType::StartAnim);
}

bool UIGameFinish::IsFullyShown() const {
    const Ref<Animator> opening = m_startAnim->m_animator;
    // `m_hide` comes before the animator's state because the closing animation also comes to rest.
    // An empty state name means the animator has not entered a state yet, and so does not count as
    // shown.
    return m_go->ActiveInHierarchy() && !m_hide && !opening->CurrentState().empty() && opening->IsAtRest() &&
           !FindObjectOfType<LoadingCurtain>();
}

void UIGameFinish::RefreshGoldBtn() {
    for (const auto& track : {m_upgradeRobberCount, m_upgradeRobberTransportSpeed, m_upgardeGoldMutil})
        track->RefreshGoldBtn();
}

EventMap UIGameFinish::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIGameFinish::UpdateItemCount}}};
}

bool UIGameFinish::UpdateItemCount(const IEvent& evt) {
    // Counts of other items are passed over here; the gold and diamond counters listen for their
    // own.
    if (IsCountOf(evt, EItemId::CarrySpeedItem))
        m_carrySpeedEaring->RefreshUI();
    else if (IsCountOf(evt, EItemId::GoldEarning))
        m_goldEaring->RefreshUI();
    return true;
}

void UIGameFinish::ShowChapterIcon(const LEVEL_DATA& level) {
    // Icons from an earlier call would otherwise stay in front of the new ones.
    VE3Zuduze::DestroyChildren(m_levelsParent);
    IconHelper::LoadSprite(m_currentChapterIcon, level.CHAPTER_ICON);
    IconHelper::LoadSprite(m_nextChapterIcon, level.NEXT_CHAPTER_CION);
    // The two entries are the chapter and the number within it. A row with any other count is
    // logged and leaves the strip empty, though the two chapter pictures are already requested.
    if (level.CHAPTER.size() != 2)
        return Debugger::LogError("显示关卡列表失败,填表数组不等于2,{0}", level.CHAPTER.size());
    // For {2, 3} this lists the levels of chapter 2, with those numbered up to 3 unlocked.
    for (const ChapterIconData& data : ChapterStrip(DICT_LEVEL::Para(), level.CHAPTER[0], level.CHAPTER[1]))
        Instantiate(m_levelIconPrefab, m_levelsParent)->SetData(data);
}

} // namespace game
