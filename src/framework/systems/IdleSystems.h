#pragma once

// The systems of the states that the game does not yet lead to. Each loads its screen and tells it to show itself.

#include "framework/systems/ScreenSystem.h"

namespace game {

class UIBag;
class UISetting;
class UIShop;

class SettingSys : public OneFrameReadySystem {
public:
    bool SysEnter() override;

private:
    static constexpr const char* m_uiSettingPath = "Setting";
    static constexpr const char* m_uiNetPath = "Net";

    void OnScreenLoaded();

    Ref<UISetting> m_uiSetting;
};

class ShopSys : public ScreenSystem {
public:
    ShopSys() : ScreenSystem(m_uiShopPath, {m_uiNetPath}) {}

private:
    static constexpr const char* m_uiShopPath = "Shop";

    void OnScreenLoaded() override;

    Ref<UIShop> m_uiShop;
};

class BagSys : public ScreenSystem {
public:
    BagSys() : ScreenSystem(m_uiBagPath, {m_uiNetPath}) {}

private:
    static constexpr const char* m_uiBagPath = "Bag";

    void OnScreenLoaded() override;

    Ref<UIBag> m_uiBag;
};

/// Signing in has a screen, but no rewards yet.
class SignSys : public ScreenSystem {
public:
    SignSys() : ScreenSystem(m_uiSignPath) {}

    EventMap GetEventMap() override;
    void Sign(int /*multiple*/) {}

private:
    static constexpr const char* m_uiSignPath = "Sign";

    void OnScreenLoaded() override;
    bool OnEventSignHide(const IEvent&);
    bool OnEventSignDouble(const IEvent&) { return false; }
    bool OnEventSignReceive(const IEvent&) { return false; }
};

class AchievementSys : public ScreenSystem {
public:
    AchievementSys() : ScreenSystem(m_uiAchievementPath) {}

    EventMap GetEventMap() override;

private:
    static constexpr const char* m_uiAchievementPath = "Achievement";

    void OnScreenLoaded() override;
    bool OnEventAchievementReceive(const IEvent&);
};

} // namespace game
