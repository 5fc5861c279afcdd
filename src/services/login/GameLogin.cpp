// What the game asks of `GameLogin`.

#include "services/login/GameLogin.h"

#include "engine/host/Host.h"
#include "foundation/Deployment.h"
#include "foundation/logging/Debugger.h"
#include "services/login/channel/SDKInterface.h"

namespace game {
namespace {

/// Whether the guest button may log in as `account`. Merely typing a name makes its record current, so that of a guest
/// without a remembered password counts only if it has played on this device.
bool IsOwnGuest(const AccountInfo& account) {
    // A record without a name offers nothing to log in as, and one that is not a guest's must not
    // be entered by the guest button.
    if (account.UserName.empty() || !account.Visitor)
        return false;
    // A remembered password is enough, and an account that does not log in by password needs none.
    if (!account.Password.empty() || !account.LogsInByPassword())
        return true;
    return account.EnterGame && account.NameToLogIn().starts_with(LoginConsts::kGuestPrefix);
}

} // namespace

const SDKConfig& GameLogin::SdkConfig() const {
    // A reference is returned, so the fallback has to be static: a local object would be gone when
    // the caller reads it.
    static const SDKConfig fresh;
    return m_sdkArgs ? m_sdkArgs->Config() : fresh;
}

const ServerConfig& GameLogin::Servers() const {
    static const ServerConfig fresh;
    return m_serverArgs ? m_serverArgs->Config() : fresh;
}

// Callers dereference `m_loginArgs` right after this check, so they have to return when it gives
// false.
bool GameLogin::AreAccountsRead() const {
    if (!m_loginArgs)
        Debugger::LogWarning("[GameLogin] The accounts have not been read yet");
    return m_loginArgs.has_value();
}

std::string GameLogin::U8_URL() const {
    return Format("http://{0}:{1}/u8server/", Servers().AuthServer.Address, Servers().AuthServer.Port);
}

CHANNEL_NAME GameLogin::ChannelName() const {
    // Parsed anew at each call. An unknown name throws and does not fall back on some channel.
    const std::optional<CHANNEL_NAME> channel = ParseEnum<CHANNEL_NAME>(SdkConfig().ChannelName);
    return channel ? *channel : throw std::invalid_argument(Format("{0} is no channel", SdkConfig().ChannelName));
}

int GameLogin::PayType() {
    // Tests `m_loginArgs` directly, so there is no warning: accounts that have not been read end
    // in the same exception as an unlisted server.
    const GameServer* server = m_loginArgs ? GetServerWithId(CurrentAccount().GameServer) : nullptr;
    return server ? server->PayType : throw std::out_of_range("the account's server is not listed");
}

std::vector<GameServer> GameLogin::GetServersByZoneID(int zone) const {
    return m_serverArgs ? m_serverArgs->GetZoneServers(zone) : std::vector<GameServer>();
}

const GameServer* GameLogin::GetServerWithId(int id) const {
    return m_serverArgs ? m_serverArgs->GetGameServerWithId(id) : nullptr;
}

void GameLogin::Login(std::string name, std::string pwd) {
    if (name.empty() || pwd.empty() || !AreAccountsRead())
        return;
    // Has to come before the password is stored, because it clears `m_typedPassword`. It also puts
    // a fresh working account in place, which the branch for unknown names fills in.
    Logouted();
    m_typedPassword = std::move(pwd);
    // A remembered account is taken up with all that its record holds and goes on through
    // `AutoLogining`. An unknown name goes into the fresh record and straight to the login step.
    if (const SharedAccount remembered = m_loginArgs->Config().Accounts.GetAccountToLogIn(name)) {
        m_fixedAccount = remembered;
        MakeWorkingAccountCurrent();
        AutoLogining();
    } else {
        // Reads the name before the next line moves it away.
        m_fixedAccount->Visitor = name.starts_with(LoginConsts::kGuestPrefix);
        m_fixedAccount->UserName = std::move(name);
        MakeWorkingAccountCurrent();
        OnLogining();
    }
}

void GameLogin::LoginGuest() {
    if (!AreAccountsRead())
        return;
    // An earlier channel login may have left its platform here, and `LoginSucceeded` writes this
    // value into the account.
    m_loginPlatform = LoginPlatform::None;
    m_typedPassword.reset();
    // The state stays as it is on this path: the login goes on when the registration reports back.
    if (!IsOwnGuest(CurrentAccount())) {
        BeginNewAccount(true);
        SDKInterface::Instance().FastRegister();
        return;
    }
    m_fixedAccount = m_loginArgs->CurrentAccount();
    // All guests have the same password, so one whose own could not be deciphered is not locked out.
    if (m_fixedAccount->Password.empty() && m_fixedAccount->LogsInByPassword())
        m_typedPassword = Deployment::Get().guestPassword;
    OnLogining();
}

void GameLogin::Register(const std::string& name, const std::string& pwd) {
    if (!AreAccountsRead())
        return;
    // This record serves only until `RegisterSucceeded` calls `Login`, which starts again with
    // another fresh one.
    BeginNewAccount(false);
    SDKInterface::Instance().Register(name, pwd);
}

void GameLogin::BeginNewAccount(bool visitor) {
    m_fixedAccount = AccountsList::CreateAccount();
    // Set before the record is stored, since `m_fixedAccount` may point to another record
    // afterwards.
    m_fixedAccount->Visitor = visitor;
    MakeWorkingAccountCurrent();
}

void GameLogin::LoginThroughChannel(LoginPlatform platform, bool bind) {
    if (!AreAccountsRead())
        return;
    // Kept until the channel answers: `ReportLogin` reads it to decide whether to bind the guest.
    m_bLoginBind = bind;
    m_loginPlatform = platform;
    // The working account is about to take the platform account's name, which only a guest that is bound may do.
    if (!bind && m_fixedAccount->LogsInByPassword())
        m_fixedAccount = AccountsList::CreateAccount();
    SetDefaultServer();
    SDKInterface::Instance().LoginCustom(EnumName(platform));
}

void GameLogin::Server(int zone, int server) {
    if (!AreAccountsRead())
        return;
    // Checked before anything is written, so a refused choice leaves the account's zone and server
    // as they were.
    if (!m_serverArgs->GetGameZoneWithId(zone) || !GetServerWithId(server))
        return OnServerConfigFailed();
    m_fixedAccount->GameZone = zone;
    m_fixedAccount->GameServer = server;
    MakeWorkingAccountCurrent();
    OnServerConfigSuccess();
}

void GameLogin::Logout() {
    if (!AreAccountsRead())
        return;
    SDKInterface::Instance().Logout();
    // Sets the state to `LogoutSuccess`, which the next line replaces with `Logout`. Swapped, the
    // two would leave the other state behind.
    Logouted();
    m_state = ELoginState::Logout;
}

void GameLogin::SwitchLogin() {
    // Does nothing but warn while the accounts are unread, yet the channel is asked to switch all
    // the same.
    Logout();
    SDKInterface::Instance().SwitchLogin();
}

void GameLogin::SubmitGameData(const GameParams& param) {
    SDKInterface::Instance().SubmitGameData(param);
}

void GameLogin::Pay(PayParams& param) {
    SDKInterface::Instance().Pay(param);
}

void GameLogin::PlayVideo() {
    SDKInterface::Instance().PlayVideo();
}

void GameLogin::ShowAppRating() {
    SDKInterface::Instance().ShowAppRating();
}

void GameLogin::QueryAntiAddiction() {
    SDKInterface::Instance().QueryAntiAddiction();
}

bool GameLogin::Exit() {
    return SDKInterface::Instance().SDKExit();
}

void GameLogin::OpenURL() {
    // An address set through `SettingAppStoreURL` takes precedence over the one in the build's
    // settings.
    Host::Current().OpenUrl(m_appStoreURL.empty() ? SdkConfig().AppStoreUrl : m_appStoreURL);
}

void GameLogin::SetEnterGameFlag(bool entered) {
    if (!AreAccountsRead())
        return;
    // `IsOwnGuest` and `ReportLogin` read this flag later: it decides whether a guest can be
    // entered again without a password and whether it can be bound.
    CurrentAccount().EnterGame = entered;
    // The listed record of that name may be another one.
    m_loginArgs->Config().Accounts.SetAccount(m_loginArgs->CurrentAccount());
    // Off after a failed binding, so the change then stays in memory. A direct call of
    // `SaveAccount` does not look at this flag.
    if (m_bSaveUserInfoFlag)
        SaveAccount();
}

void GameLogin::SaveAccount() {
    if (AreAccountsRead())
        m_loginArgs->SaveXml();
}

} // namespace game
