#pragma once

#include "foundation/Engine.h"
#include "framework/events/SysEventData.h"
#include "framework/root/EGameStateType.h"

namespace game {

class AchievementSys;
class BagSys;
class CommonToolManager;
class EventManager;
class GameSys;
class InitialGameSys;
class LoginSys;
class MainHomeSys;
class NetSys;
class PayStandAloneSys;
class PaySys;
class ReStartGameSys;
class SettingSys;
class ShopSys;
class SignSys;
class TimeManager;

/// One of the parts that `GameRoot` creates once, and enters and leaves as the game state changes.
/// Its event map is registered for the whole run, so it hears its events in every state.
class GameSystem : public Component {
public:
    // Each system of the game; empty while there is no root object. Looked up at every call rather than kept, so
    // that a root object made anew is never answered with a system that died with the old one.
    static Ref<EventManager> EventMgr();
    static Ref<game::NetSys> NetSys();
    static Ref<CommonToolManager> ToolSys();
    static Ref<game::LoginSys> LoginSys();
    static Ref<TimeManager> TimeSys();
    static Ref<InitialGameSys> InitSys();
    static Ref<game::PaySys> PaySys();
    static Ref<game::PayStandAloneSys> PayStandAloneSys();
    static Ref<game::SettingSys> SettingSys();
    static Ref<game::MainHomeSys> MainHomeSys();
    static Ref<game::GameSys> GameSys();
    static Ref<game::ReStartGameSys> ReStartGameSys();
    static Ref<game::BagSys> BagSys();
    static Ref<game::ShopSys> ShopSys();
    static Ref<game::SignSys> SignSys();
    static Ref<game::AchievementSys> AchievementSys();

    virtual EventMap GetEventMap() { return {}; }
    virtual void SysInitial() { AddListeners(GetEventMap(), Owner()); }
    virtual void SysFinalize() { DetachListeners(GetEventMap()); }
    /// With `SysNeedReady` set, a switch waits for this before it leaves any system.
    virtual Routine SysReadyCo() { co_return; }
    /// True makes the switch wait for `SysEnterCo`.
    virtual bool SysEnter() { return false; }
    virtual Routine SysEnterCo() { co_return; }
    virtual void SysLeave() {}
    /// After the systems of the new state have been entered.
    virtual void SysLastLeave() {}
    /// Every frame while entered.
    virtual void SysUpdate() {}
    virtual void OnStateChangeFinish() {}

    /// The name of the system's type.
    const std::string& Name() const override;
    /// The state through which the system is entered; `None` while it is not.
    EGameStateType EnableInState() const { return m_enableInState; }
    void SetEnableInState(EGameStateType state) { m_enableInState = state; }
    bool SysNeedReady() const { return m_sysNeedReady; }
    void SetSysNeedReady(bool needed) { m_sysNeedReady = needed; }
    bool ReadyFinish() const { return m_readyFinish; }
    void SetReadyFinish(bool finished) { m_readyFinish = finished; }
    bool SysEnabled() const { return m_sysEnabled; }
    bool SysEntering() const { return m_sysEntering; }

    // The steps of a switch, which keep the flags around the system's own operations.
    void _SysLeave();
    bool _SysEnter();
    void _EnterFinish();

private:
    mutable std::string m_name;
    EGameStateType m_enableInState = EGameStateType::None;
    bool m_sysNeedReady = false;
    bool m_readyFinish = false;
    bool m_sysEnabled = false;
    bool m_sysEntering = false;
};

/// A system whose ready phase, when it is given one, takes a frame.
class OneFrameReadySystem : public GameSystem {
public:
    Routine SysReadyCo() override { co_await NextFrame{}; }
};

} // namespace game
