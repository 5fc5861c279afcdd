/*
 * Shows one upgrade track as a card and buys its next step on a click. SetData must run first: it
 * picks the track, which starts as None, and gathers the graphics to grey. The card keeps no copy
 * of level or price, since each refresh reads them again through UpgradeTrack::Of. A successful
 * purchase redraws the card, calls the start screen's RefreshGoldBtn, reports the step and plays
 * the effect.
 */
#include "ui/level/UIGameFinish_PropertyItem.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/logging/Debugger.h"
#include "foundation/resources/ObjectManager.h"
#include "framework/helpers/DoubleTool.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/FxPath.h"
#include "services/analytics/GameDataManager.h"
#include "ui/level/UIGameFinish.h"
#include "ui/level/UpgradeTrack.h"

namespace game {
namespace {

/// Time for the last particles to die.
constexpr float kFxAfterglow = 3;

// The cost is read only while a next step exists; at the end of the track "Max" takes its place.
std::string PriceOf(const UpgradeTrack& track) {
    return track.hasNextLevel ? VE3Zuduze::GetFormatTranslate("${0}", DoubleTool::ToStringUnit(track.cost)) : "Max";
}

} // namespace

void UIGameFinish_PropertyItem::OnCreated() {
    WhenClicked(m_upgradeBtn, this, &UIGameFinish_PropertyItem::Upgrade);
}

void UIGameFinish_PropertyItem::SetData(ObjLevel& levelData, EUpgradeLevelType upgradeType) {
    // Gathered before RefreshUI, whose RefreshGoldBtn walks this list; with an empty list nothing
    // would turn grey.
    m_graphics = GetComponentsInChildren<Graphic>();
    m_levelData = &levelData;
    m_upgradeLevelType = upgradeType;
    RefreshUI();
    VE3Zuduze::DestroyChildren(m_upgradeFxParent);
}

void UIGameFinish_PropertyItem::RefreshUI() {
    const std::optional<UpgradeTrack> track = UpgradeTrack::Of(m_upgradeLevelType);
    if (track) {
        VE3Zuduze::SetText(m_currentValue, track->value);
        VE3Zuduze::SetText(m_upgradeAddValue, track->gain);
        VE3Zuduze::SetText(m_upgradeConsumeGoldCount, PriceOf(*track));
    } else {
        // A type that is no track leaves the three value texts as they were. The code below still
        // runs for it: the price icon is hidden, the button is disabled and the level reads
        // "Lv.0".
        Debugger::LogError("设置关卡升级Tab失败,类型:{0}", m_upgradeLevelType);
    }
    VE3Zuduze::SetObjActive(m_priceIcon, track && track->hasNextLevel);
    RefreshGoldBtn();
    VE3Zuduze::SetObjActive(m_canUpgradeObj, IsAffordable());
    VE3Zuduze::SetText(m_levelTx, "Lv.{0}", track ? track->level : 0);
}

void UIGameFinish_PropertyItem::RefreshGoldBtn() {
    const bool affordable = IsAffordable();
    m_upgradeBtn->SetInteractable(affordable);
    for (const Ref<Graphic>& graphic : m_graphics)
        VE3Zuduze::ImageSetMatGray(graphic, !affordable);
}

bool UIGameFinish_PropertyItem::IsAffordable() const {
    const std::optional<UpgradeTrack> track = UpgradeTrack::Of(m_upgradeLevelType);
    return track && track->IsAffordable();
}

EventMap UIGameFinish_PropertyItem::GetUIEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIGameFinish_PropertyItem::UpdateItemCount}}};
}

bool UIGameFinish_PropertyItem::UpdateItemCount(const IEvent& evt) {
    if (IsCountOf(evt, EItemId::Gold))
        VE3Zuduze::SetObjActive(m_canUpgradeObj, IsAffordable());
    return true;
}

void UIGameFinish_PropertyItem::Upgrade() {
    const UpgradeRes result = UpgradeTrack::Upgrade(m_upgradeLevelType);
    // A refused purchase changes nothing on the card. The spent item is dereferenced only past
    // this check.
    if (!result.m_result)
        return;
    Vibrate(EScreenConstant::ShakeAtUpgrade);
    RefreshUI();
    Hub().m_uiGameStart->RefreshGoldBtn();
    GameDataManager::Instance().Upgrade(Format("{0}_{1}", m_upgradeLevelType, result.m_newUpgradeID),
                                        *result.m_spendItem);
    PlayUpgradeFx();
}

void UIGameFinish_PropertyItem::PlayUpgradeFx() {
    const Ref<GameObject> fx = ObjectManager::Instance().InstantiateObject(static_cast<int>(EFxType::UpgradeTab));
    if (!fx)
        return;
    Transform& node = fx->GetTransform();
    // The parent comes first, because the local position and angles set below count from it.
    node.SetParent(m_upgradeFxParent, false);
    node.SetLocalPosition({});
    node.SetLocalEulerAngles({-90, 0, 0});
    if (const Ref<ParticleSystem> particles = fx->GetComponentInChildren<ParticleSystem>()) {
        particles->Play();
        // The delay covers one full run plus the afterglow: an effect with a duration of 2 seconds
        // is removed after 5.
        Destroy(fx, particles->Duration() + kFxAfterglow);
    }
}

void UIUpgradeInfoItem::SetUpgradeInfo(const UpgradeInfoData& data) {
    VE3Zuduze::SetText(m_upgradeTitle, data.m_title);
    VE3Zuduze::SetText(m_upgradeValue, data.m_value);
}

} // namespace game
