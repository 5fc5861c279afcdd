// What `GameLogin` does by itself, one step a frame.

#include "foundation/logging/Debugger.h"
#include "services/login/GameLogin.h"
#include "services/login/account/SDKVormi.h"
#include "services/login/channel/SDKCallback.h"
#include "services/login/channel/SDKInterface.h"

namespace game {
namespace {

using S = ELoginState;

/// The state that follows one which has no work of its own. A state that waits for a result follows itself.
S Successor(S state) {
    switch (state) {
    case S::GameConfigureFailed: return S::GameConfigure;
    case S::GameConfigureSuccess:
    case S::ServerListDownLoadFailed:
    case S::ServerListDownLoadTimeout: return S::ServerListDownLoading;
    case S::AccountConfigureFirst: return S::LoginStart;
    case S::LoginSuccess:
    case S::SwitchAccountSuccess: return S::ServerConfigure;
    case S::AccountConfigureFailed:
    case S::ServerConfigureSuccess:
    case S::ServerConfigureFailed:
    case S::Logout:
    case S::LogoutSuccess: return S::None;
    default: return state;
    }
}

} // namespace

void GameLogin::Start(ILoginSDKInterface* login, IPaySDKInterface* pay) {
    m_loginInterface = login;
    m_payInterface = pay;
    m_fixedAccount = std::make_shared<AccountInfo>();
    m_typedPassword.reset();
    SDKCallback::InitCallback();
    OnLoginStarted();
}

void GameLogin::Update(float) {
    Tell(&ILoginSDKInterface::OnUpdateMessage, LoginConsts::ProcessMsg(m_state));
    Step();
}

void GameLogin::Step() {
    switch (m_state) {
    case S::InitSDK: return AwaitChannel();
    case S::GameConfigure: return ReadSettings();
    case S::ServerListDownLoading: return ReadServerList();
    case S::ServerListDownLoadSuccess: return InitServices();
    case S::AccountConfigure: return ReadAccounts();
    case S::AccountConfigureSuccess: return ResumeLastAccount();
    case S::LoginStart: return LoginInit();
    case S::Logining: return Logining();
    case S::ServerConfigure: return ServerInit();
    default: m_state = Successor(m_state);
    }
}

void GameLogin::AwaitChannel() {
    if (!SDKInterface::Instance().IsSdkInitialized())
        return;
    Debugger::LogDebug("初始化登录SDK完成，准备初始化游戏配置");
    m_state = S::GameConfigure;
}

void GameLogin::ReadSettings() {
    m_sdkArgs.emplace([this] { OnGameConfigSuccess(); }, [this] { OnGameConfigFailed(); });
}

void GameLogin::ReadServerList() {
    // The packaged list reports at once. A download leaves the machine idle until it does.
    m_state = S::None;
    m_serverArgs.emplace(
        SdkConfig().ServerUrl, [this] { OnServerListDownLoadFinished(); }, [this] { OnServerListDownLoadTimeout(); },
        [this] { OnServerListDownLoadFailed(); });
}

void GameLogin::OnServerListDownLoadFailed() {
    Tell(&ILoginSDKInterface::ServerListDownLoadFailed);
    m_state = S::ServerListDownLoadFailed;
}

void GameLogin::InitServices() {
    SDKInterface::Instance().Init(SdkConfig().LoginType);
    SDKVormi::Instance().Init();
    m_state = S::AccountConfigure;
}

void GameLogin::ReadAccounts() {
    m_loginArgs.emplace([this] { OnAccountConfigSuccess(); }, [this] { OnAccountConfigFailed(); },
                        [this] { OnAccountConfigFirst(); });
}

void GameLogin::ResumeLastAccount() {
    m_fixedAccount = m_loginArgs->CurrentAccount();
    // A remembered password that could not be deciphered is not remembered: the player types it again.
    const bool passwordIsLost =
        ChannelUI() == CHANNEL_UI::VormiUI && m_fixedAccount->LogsInByPassword() && m_fixedAccount->Password.empty();
    if (m_loginArgs->LastAccount() && !passwordIsLost)
        AutoLogining();
    else
        m_state = S::LoginStart;
}

void GameLogin::AutoLogining() {
    m_state = ChannelUI() == CHANNEL_UI::VormiUI ? S::Logining : S::LoginStart;
    // The game puts this password into the form, so after a wrong guess it must not be the remembered one.
    AccountInfo account = CurrentAccount();
    account.Password = m_typedPassword.value_or(account.Password);
    Tell(&ILoginSDKInterface::AutoLogin, account);
}

void GameLogin::LoginInit() {
    if (ChannelUI() == CHANNEL_UI::None) {
        SDKInterface::Instance().Login();
    } else if (ChannelUI() == CHANNEL_UI::VormiUI) {
        Tell(&ILoginSDKInterface::VormiLoginUI);
    } else if (m_loginInterface) {
        m_loginInterface->NoUISDKLoginUI();
        SDKInterface::Instance().Login();
    }
    m_state = S::None;
}

void GameLogin::Logining() {
    m_state = S::None;
    const std::optional<std::string> typed = std::exchange(m_typedPassword, std::nullopt);
    if (ChannelUI() != CHANNEL_UI::VormiUI || !AreAccountsRead())
        return;

    // A platform login or a binding that came to nothing must not colour this login.
    m_bLoginBind = false;
    const AccountInfo account = CurrentAccount();
    if (typed || account.LogsInByPassword()) {
        m_loginPlatform = LoginPlatform::None;
        SDKInterface::Instance().Login(account.NameToLogIn(), typed.value_or(account.Password));
    } else {
        m_loginPlatform = ParseEnum<LoginPlatform>(account.LoginPlatform).value_or(m_loginPlatform);
        SDKInterface::Instance().LoginCustom(account.LoginPlatform);
    }
}

void GameLogin::ServerInit() {
    if (!AreAccountsRead())
        return;
    SetDefaultServer();
    OnServerConfigSuccess();
}

void GameLogin::SetDefaultServer() {
    const int zone = CurrentAccount().GameZone;
    if ((zone != AccountInfo::kNotChosen && zone != 0) || GetZones().empty())
        return;
    m_fixedAccount->GameZone = GetZones().front().Id;
    m_fixedAccount->GameServer = GetZones().front().Default;
    MakeWorkingAccountCurrent();
}

void GameLogin::OnServerConfigSuccess() {
    const int loginType = SdkConfig().LoginType;
    if (loginType == 0)
        SaveAccount();
    Tell(&ILoginSDKInterface::ServerConfigSuccess, m_serverArgs->GetGameZoneWithId(CurrentAccount().GameZone),
         GetServerWithId(CurrentAccount().GameServer), loginType);
    m_state = S::ServerConfigureSuccess;
}

} // namespace game
