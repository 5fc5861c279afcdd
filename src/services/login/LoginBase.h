#pragma once

#include "foundation/Singleton.h"
#include "framework/events/SysEventData.h"
#include "net/NetTypes.h"
#include "services/login/LoginInterfaces.h"

namespace game {

/// The game's side of the login: it turns the library's reports into events for the login screens, and logs in at the
/// chosen game server. Names, passwords and tips travel as `std::string`, a server as a `GameServer`.
class LoginBase final : public Singleton<LoginBase>, public ILoginSDKInterface {
public:
    LoginBase();
    ~LoginBase() { DetachListeners(m_listeners); }

    void ServerListDownLoadFailed() override;
    void RegisterSuccess(const RegisterParams& param) override;
    void RegisterFailed(const std::string& msg) override;
    void LoginSuccess(const SharedLogin& param) override;
    void LoginFailed(const std::string& msg) override;
    void LoginReTry(const LoginDelegate& action) override { action(); }
    void AutoLogin(const AccountInfo& account) override;
    void GuestLoginSuccess(const SharedLogin& param) override;
    void LogoutSuccess(const AccountInfo& oldAccount, const AccountInfo& newAccount) override;
    void SwitchLoginSuccess() override;
    void ServerConfigSuccess(const GameZone* zone, const GameServer* server, int loginType) override;
    void OnUpdateMessage(const std::string& msg) override;
    void LoginNoticeUI() override;
    void VormiLoginUI() override;
    void NoUISDKLoginUI() override;
    void BindSucceeded() override;
    void BindFailedBinded(const std::string& msg) override { BindFailed(msg); }
    void BindFailedHaveData(const std::string& msg) override;
    void BindFailed(const std::string& msg) override;
    void UnBindUserSucceeded() override;
    void UnBindUserFailed() override;
    void OnQueryAntiAddiction() override;

    /// The enter-game button: connects to the chosen server.
    void ConnetServer();
    /// Sends the login whatever the status, so a reconnection logs in again.
    void ConnectCallBack(ConnectionStatus status);
    void QueryAntiAddiction();
    void LoginInitialized() {}
    void ServerConfigFailed() {}

private:
    bool GameEntered(const IEvent& event);
    bool AccountBinded(const IEvent& event);
    void OnReconnectTimerExpired() { m_reconnectTimer = false; }
    /// Warns that `what` came too late when the player is not.
    bool IsLoggedIn(std::string_view what) const;

    SharedLogin m_guestLoginParam;
    SharedLogin m_loginParam;
    std::optional<GameServer> m_gameServer;
    std::optional<GameZone> m_gameZone;
    std::string m_loginMsg;        ///< The status text that was logged last.
    bool m_reconnectTimer = false; ///< While it runs, a failure of the server list is not shown again.
    EventMap m_listeners;
};

} // namespace game
