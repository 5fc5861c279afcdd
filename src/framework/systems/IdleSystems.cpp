/*
 * Reacts to loaded screens by raising the event that shows them. ShopSys, BagSys, SignSys and
 * AchievementSys get OnScreenLoaded from ScreenSystem once their own scene is in, while SettingSys
 * runs its scene change itself and hooks the same step to its end. Events from the screens come
 * back through the event maps.
 */
#include "framework/systems/IdleSystems.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "framework/root/GameRoot.h"
#include "framework/scenes/SceneChangeController.h"
#include "ui/system/UIBag.h"
#include "ui/system/UISetting.h"
#include "ui/system/UIShop.h"

namespace game {
namespace {

void Raise(EEventType key) {
    GameSystem::EventMgr()->TriggerEvent(GameEvent(key));
}

/// A screen that its scene lacks is not announced.
template <class Screen>
Ref<Screen> FindAndShow(EEventType show) {
    // A null result is returned too, so the caller's member never keeps a screen from an earlier
    // visit.
    const Ref<Screen> screen = FindObjectOfType<Screen>();
    if (screen)
        Raise(show);
    return screen;
}

} // namespace

bool SettingSys::SysEnter() {
    SceneChangeController& changer = SceneChangeController::Instance();
    // Set before the change starts, so that the handler is in place whenever the loading ends.
    changer.m_loadSceneFinish = Handler<void()>{this, &SettingSys::OnScreenLoaded};
    changer.StartChange({m_uiSettingPath, m_uiNetPath});
    return false;
}

void SettingSys::OnScreenLoaded() {
    m_uiSetting = FindAndShow<UISetting>(EEventType::Setting_Show);
}

void ShopSys::OnScreenLoaded() {
    m_uiShop = FindAndShow<UIShop>(EEventType::Shop_Show);
}

void BagSys::OnScreenLoaded() {
    m_uiBag = FindAndShow<UIBag>(EEventType::Bag_Show);
}

EventMap SignSys::GetEventMap() {
    return {{EEventType::Sign_Hide, {this, &SignSys::OnEventSignHide}},
            {EEventType::Sign_Double, {this, &SignSys::OnEventSignDouble}},
            {EEventType::Sign_Receive, {this, &SignSys::OnEventSignReceive}}};
}

void SignSys::OnScreenLoaded() {
    Raise(EEventType::Sign_Show);
}

// Hiding the sign screen means leaving its state: the switch to MainHome also runs SysLeave, which
// stops waiting for the scene.
bool SignSys::OnEventSignHide(const IEvent&) {
    GameRoot::SwitchToState(EGameStateType::MainHome);
    return false;
}

EventMap AchievementSys::GetEventMap() {
    return {{EEventType::Achievement_Receive, {this, &AchievementSys::OnEventAchievementReceive}}};
}

void AchievementSys::OnScreenLoaded() {
    Raise(EEventType::Achievement_Show);
}

bool AchievementSys::OnEventAchievementReceive(const IEvent&) {
    Debugger::Log("领取奖励");
    Raise(EEventType::Achievement_Update);
    return false;
}

} // namespace game
