#pragma once

#include "foundation/Singleton.h"
#include "services/login/LoginConsts.h"
#include "services/login/LoginInterfaces.h"
#include "services/login/channel/ChannelParams.h"
#include "services/login/config/LoginArgs.h"
#include "services/login/config/ServerArgs.h"

namespace game {

/// The login state machine: it reads the three configuration files, logs in at the account service or through the
/// channel, and chooses a game server. Results arrive between two steps and set the state directly.
class GameLogin : public Singleton<GameLogin> {
public:
    /// Either interface may be null.
    void Start(ILoginSDKInterface* login, IPaySDKInterface* pay);
    /// One step.
    void Update(float time);
    /// Starts over, reading every file again.
    void OnLoginStarted() { m_state = ELoginState::InitSDK; }
    ELoginState State() const { return m_state; }

    // The build's settings and the server list. Before they have been read, these give their fresh values.

    /// The base address of the account service.
    std::string U8_URL() const;
    APP_ID AppID() const { return SdkConfig().AppID; }
    int ChannelID() const { return SdkConfig().ChannelID; }
    int ClientID() const { return SdkConfig().ClientID; }
    CHANNEL_UI ChannelUI() const { return SdkConfig().ChannelUI; }
    /// Throws `std::invalid_argument` when the settings name no known channel.
    CHANNEL_NAME ChannelName() const;
    const std::string& SHARE_URL() const { return SdkConfig().ShareUrl; }
    bool ShareEnable() const { return SdkConfig().ShareType != 0; }
    /// Of the current account's server. Throws `std::out_of_range` when that is not listed.
    int PayType();
    const std::vector<GameZone>& GetZones() const { return Servers().GameZones; }
    std::vector<GameServer> GetServersByZoneID(int zone) const;
    /// Null when it is not listed. Copy what is kept: a restart reads the list again.
    const GameServer* GetServerWithId(int id) const;

    // For the screens. Whatever touches an account warns and does nothing until the files have been read.

    /// Takes copies, because the logout that it starts with empties the form.
    void Login(std::string name, std::string pwd);
    /// Registers a new guest unless the current account is one.
    void LoginGuest();
    /// Logs in with the new account afterwards.
    void Register(const std::string& name, const std::string& pwd);
    void LoginCustom(LoginPlatform platform) { LoginThroughChannel(platform, false); }
    /// Binds the guest to the platform's account afterwards.
    void LoginCustomBind(LoginPlatform platform) { LoginThroughChannel(platform, true); }
    void Server(int zone, int server);
    void Logout();
    void SwitchLogin();
    void SubmitGameData(const GameParams& param);
    void Pay(PayParams& param);
    void PlayVideo();
    void ShowAppRating();
    void QueryAntiAddiction();
    /// True when the channel has an exit of its own and was asked to run it.
    bool Exit();
    /// Opens the game's page in the store.
    void OpenURL();
    void SetEnterGameFlag(bool entered);
    void SaveAccount();

    // What the account service and the channel report.

    /// The account service has checked this name and password, so they are the ones to remember.
    void PasswordAccepted(const std::string& name, const std::string& pwd);
    void LoginSucceeded(LoginParams result);
    void LoginFailed(const std::string& msg);
    void RegisterSucceeded(const RegisterParams& param);
    void RegisterFailed(const std::string& msg) { Tell(&ILoginSDKInterface::RegisterFailed, msg); }
    void BindSucceeded();
    void BindFailedBinded(const std::string& msg) { RefuseBinding(&ILoginSDKInterface::BindFailedBinded, msg); }
    void BindFailedHaveData(const std::string& msg) { RefuseBinding(&ILoginSDKInterface::BindFailedHaveData, msg); }
    void BindFailed(const std::string& msg) { FailBinding(&ILoginSDKInterface::BindFailed, msg); }
    void UnBindUserSucceeded();
    void UnBindUserFailed();
    void SwitchLogined() { Tell(&ILoginSDKInterface::SwitchLoginSuccess); }
    void Logouted();
    void OnQueryProductList(const std::string& json);
    void PaySucceeded();
    void PayFailed(const std::string& msg);
    void OnPlayVideoSuc();
    void OnPlayVideoFailed(const std::string& message);
    void OnQueryAntiAddiction() { Tell(&ILoginSDKInterface::OnQueryAntiAddiction); }
    void SettingAppStoreURL(std::string url) { m_appStoreURL = std::move(url); }

    // What the loaders report.

    void OnGameConfigSuccess() { m_state = ELoginState::GameConfigureSuccess; }
    void OnGameConfigFailed() { m_state = ELoginState::GameConfigureFailed; }
    void OnServerListDownLoadFinished() { m_state = ELoginState::ServerListDownLoadSuccess; }
    void OnServerListDownLoadTimeout() { m_state = ELoginState::ServerListDownLoadTimeout; }
    void OnServerListDownLoadFailed();
    void OnAccountConfigSuccess() { m_state = ELoginState::AccountConfigureSuccess; }
    void OnAccountConfigFailed() { m_state = ELoginState::AccountConfigureFailed; }
    void OnAccountConfigFirst() { m_state = ELoginState::AccountConfigureFirst; }
    void OnServerConfigFailed() { m_state = ELoginState::ServerConfigureFailed; }
    void OnLogining() { m_state = ELoginState::Logining; }
    /// Settles on the current account's server, or on the default one.
    void ServerInit();

private:
    using BindReport = void (ILoginSDKInterface::*)(const std::string&);

    const SDKConfig& SdkConfig() const;
    const ServerConfig& Servers() const;
    /// Warns when they are not.
    bool AreAccountsRead() const;
    AccountInfo& CurrentAccount() { return *m_loginArgs->CurrentAccount(); }
    /// Storing it may fold it into the listed record of its name, which then is the working account.
    void MakeWorkingAccountCurrent() {
        m_loginArgs->SetCurrentAccount(m_fixedAccount);
        m_fixedAccount = m_loginArgs->CurrentAccount();
    }

    void Step();
    void AwaitChannel();
    void ReadSettings();
    void ReadServerList();
    void InitServices();
    void ReadAccounts();
    void ResumeLastAccount();
    void AutoLogining();
    void LoginInit();
    void Logining();
    void SetDefaultServer();
    void OnServerConfigSuccess();

    /// Makes a fresh record current, so that the remembered account that was current stays what it is.
    void BeginNewAccount(bool visitor);
    void LoginThroughChannel(LoginPlatform platform, bool bind);
    void ReportLogin(const SharedLogin& param);
    void BindGuest();
    void FailBinding(BindReport report, const std::string& msg);
    /// Also makes the channel forget the account, which cannot be bound.
    void RefuseBinding(BindReport report, const std::string& msg);

    template <class... Params, class... Args>
    void Tell(void (ILoginSDKInterface::*report)(Params...), const Args&... arguments) {
        if (m_loginInterface)
            (m_loginInterface->*report)(arguments...);
    }

    ELoginState m_state = ELoginState::None;
    std::optional<SDKArgs> m_sdkArgs;
    std::optional<LoginArgs> m_loginArgs;
    std::optional<ServerArgs> m_serverArgs;
    ILoginSDKInterface* m_loginInterface = nullptr;
    IPaySDKInterface* m_payInterface = nullptr;
    IVideoSDKInterface* m_videoInterface = nullptr;
    LoginPlatform m_loginPlatform = LoginPlatform::None; ///< Of the login under way.
    bool m_bLoginBind = false;                           ///< The guest is to be bound to the login under way.
    SharedLogin m_guestLoginParam;
    SharedLogin m_loginParam;
    SharedAccount m_fixedAccount; ///< The working account, which login, logout and the choice of a server fill in.
    std::optional<std::string> m_typedPassword; ///< The next login sends it in place of the remembered one.
    bool m_bSaveUserInfoFlag = true;            ///< Entering the game saves the accounts.
    std::string m_appStoreURL;
};

} // namespace game
