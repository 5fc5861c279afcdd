// What the account service and the channel report to `GameLogin`.

#include "foundation/logging/Debugger.h"
#include "services/login/GameLogin.h"
#include "services/login/LoginNotice.h"
#include "services/login/account/SDKVormi.h"
#include "services/login/channel/SDKInterface.h"

namespace game {

void GameLogin::PasswordAccepted(const std::string& name, const std::string& pwd) {
    if (!AreAccountsRead())
        return;
    // The login renames the account after what the service answers, so the name that it accepted is kept beside.
    if (const SharedAccount account = m_loginArgs->Config().Accounts.GetAccountToLogIn(name)) {
        account->LoginName = name;
        account->Password = pwd;
    }
}

void GameLogin::LoginSucceeded(LoginParams result) {
    if (!AreAccountsRead())
        return;
    // The account is remembered under this name, and XML has no way to write a NUL: the name would be cut there.
    if (result.SDKUserName.find('\0') != std::string::npos)
        return LoginFailed(LoginConsts::kNameNotKept);
    // One shared object goes to the login interface, the pay interface and `m_loginParam`. Whoever
    // keeps it also sees what `BindSucceeded` changes in it later.
    const SharedLogin param = std::make_shared<LoginParams>(std::move(result));
    // A failed binding has turned saving off, and the next successful login turns it on again.
    m_bSaveUserInfoFlag = true;
    param->LoginPlatform = EnumName(m_loginPlatform);
    Debugger::Log("callback LoginSucceeded {0} {1} {2} {3}", param->IsSwitchAccount, param->LoginPlatform,
                  param->IsGuest, m_bLoginBind);
    if (param->IsSwitchAccount)
        SwitchLogined();

    // A channel that gives no name gets its own name as the user name, so all its nameless logins
    // share one name. The name has to be set before the record is stored, because storing looks
    // for a listed record of that name.
    m_fixedAccount->UserName = param->SDKUserName.empty() ? SdkConfig().ChannelName : param->SDKUserName;
    m_fixedAccount->LoginPlatform = param->LoginPlatform;
    MakeWorkingAccountCurrent();

    // Without a login interface `m_loginParam` is not set and no guest is bound. The pay interface
    // is told all the same.
    if (m_loginInterface)
        ReportLogin(param);
    if (m_payInterface)
        m_payInterface->PayInit(param);
    // Comes last and so overwrites any state that was set during the calls above.
    m_state = param->IsSwitchAccount ? ELoginState::SwitchAccountSuccess : ELoginState::LoginSuccess;
}

// Uses `m_loginInterface` unchecked, so the caller has to test it first.
void GameLogin::ReportLogin(const SharedLogin& param) {
    if (LoginNotice::Instance().IsShow())
        m_loginInterface->LoginNoticeUI();
    // Has to be set before `BindGuest`, which takes the platform account's id from it.
    m_loginParam = param;
    m_loginInterface->LoginSuccess(param);
    // A guest is saved at once and does not wait until the game is entered.
    if (param->IsGuest)
        SaveAccount();

    // Binding takes two logins. A guest who has entered the game before logs in and is kept in
    // `m_guestLoginParam`, then the platform login arrives here with the bind flag set. With guest
    // id 7 and platform id 9, `BindGuest` sends 7 and 9, in that order.
    if (m_bLoginBind) {
        BindGuest();
    } else if (param->IsGuest && CurrentAccount().EnterGame) {
        m_guestLoginParam = param;
        m_loginInterface->GuestLoginSuccess(param);
    }
}

void GameLogin::LoginFailed(const std::string& msg) {
    Tell(&ILoginSDKInterface::LoginFailed, msg);
    // The retry is a callback for the screen to run later. Run during this call, its state would
    // be overwritten by `LoginFailed` on the next line.
    Tell(&ILoginSDKInterface::LoginReTry, [this] { OnLoginStarted(); });
    m_state = ELoginState::LoginFailed;
}

void GameLogin::RegisterSucceeded(const RegisterParams& param) {
    Tell(&ILoginSDKInterface::RegisterSuccess, param);
    // Registering does not log in by itself. This starts an ordinary login, which begins with a
    // logout.
    Login(param.UserName, param.Password);
}

void GameLogin::Logouted() {
    if (!AreAccountsRead())
        return;
    // Taken before the working account is replaced. Holding the pointer keeps the old record alive
    // while the interface is told of it.
    const SharedAccount previous = m_loginArgs->CurrentAccount();
    m_fixedAccount = AccountsList::CreateAccount();
    // Otherwise the next login would send the password typed for the account that has just left.
    m_typedPassword.reset();
    SetDefaultServer();
    Tell(&ILoginSDKInterface::LogoutSuccess, *previous, *m_fixedAccount);
    m_state = ELoginState::LogoutSuccess;
}

void GameLogin::BindGuest() {
    if (m_guestLoginParam && m_loginParam)
        SDKVormi::Instance().BindGuest(m_guestLoginParam->U8ID, m_loginParam->U8ID);
    else
        Debugger::LogWarning("[GameLogin] There is no guest to bind");
}

void GameLogin::BindSucceeded() {
    // After binding, the player goes on as the guest: with guest id 7 and platform id 9,
    // `m_loginParam` now says 7. The platform recorded in `m_loginParam` is not replaced.
    if (m_guestLoginParam && m_loginParam) {
        m_loginParam->SDKUserID = m_guestLoginParam->SDKUserID;
        m_loginParam->SDKUserName = m_guestLoginParam->SDKUserName;
        m_loginParam->U8ID = m_guestLoginParam->U8ID;
        m_loginParam->UserName = m_guestLoginParam->UserName;
        m_loginParam->Token = m_guestLoginParam->Token;
    }
    Tell(&ILoginSDKInterface::BindSucceeded);
    m_state = ELoginState::BindSuccess;
    // Saves directly, whatever `m_bSaveUserInfoFlag` says.
    SaveAccount();
}

void GameLogin::RefuseBinding(BindReport report, const std::string& msg) {
    FailBinding(report, msg);
    SDKInterface::Instance().ClearSdkToken();
}

void GameLogin::FailBinding(BindReport report, const std::string& msg) {
    Tell(report, msg);
    // The guest's record has taken the platform account's name by now. Saving that would lose the guest.
    m_bSaveUserInfoFlag = false;
    m_state = ELoginState::BindFailed;
}

void GameLogin::UnBindUserSucceeded() {
    Tell(&ILoginSDKInterface::UnBindUserSucceeded);
    BindGuest();
    m_state = ELoginState::UnBindSuccess;
}

void GameLogin::UnBindUserFailed() {
    Tell(&ILoginSDKInterface::UnBindUserFailed);
    m_state = ELoginState::UnBindFailed;
}

void GameLogin::OnQueryProductList(const std::string& json) {
    // Without a pay interface the list is dropped.
    if (m_payInterface)
        m_payInterface->OnQueryProductList(json);
}

void GameLogin::PaySucceeded() {
    if (m_payInterface)
        m_payInterface->PaySuccess();
    // Set even when no pay interface is there to be told, so the state still shows the outcome.
    m_state = ELoginState::PaySuccess;
}

void GameLogin::PayFailed(const std::string& msg) {
    if (m_payInterface)
        m_payInterface->PayFailed(msg);
    m_state = ELoginState::PayFailed;
}

void GameLogin::OnPlayVideoSuc() {
    // Unlike a payment, a video leaves the login state alone, whether it succeeds or fails.
    if (m_videoInterface)
        m_videoInterface->OnVideoSuc();
}

void GameLogin::OnPlayVideoFailed(const std::string& message) {
    if (m_videoInterface)
        m_videoInterface->OnVideoFailed(message);
}

} // namespace game
