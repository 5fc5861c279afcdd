#include "services/login/LoginBase.h"

#include "foundation/logging/Debugger.h"
#include "foundation/timers/TimersManager.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/VE3Zuduze.h"
#include "framework/root/GameRoot.h"
#include "framework/systems/InitialGameSys.h"
#include "net/NetEvent.h"
#include "net/NetSys.h"
#include "net/messages/CSProtoExtension.h"
#include "services/analytics/GameDataManager.h"
#include "services/login/GameLogin.h"
#include "services/login/config/ConfigText.h"
#include "services/login/config/JsonSerialize.h"
#include "services/payment/PayBase.h"

namespace game {
namespace {

using csproto::CSProtoExtension;
using E = EEventType;

constexpr float kReconnectNoticeSeconds = 10;
constexpr uint32_t kProtocolVersion = 10000;
constexpr const char* kClientVersion = "1.0.1";

void Raise(EEventType key, std::any param1 = {}, std::any param2 = {}) {
    GameSystem::EventMgr()->TriggerEvent(GameEvent(key, std::move(param1), std::move(param2)));
}

/// The account form takes the name to log in with, the login screen the one to show.
void ShowAccount(const AccountInfo& account) {
    Raise(E::Account_Update_AccountChanged, account.NameToLogIn(), account.Password);
    Raise(E::Login_Update_AccountChanged, account.UserName);
}

void ShowServer(const GameServer* server) {
    Raise(E::ServerList_Update_ServerChanged, server ? std::any(*server) : std::any());
}

void ShowUpdateNotice(const GameServer& server) {
    GameSystem::EventMgr()->TriggerEvent(ShowNoticeEvent(server.NoticeTitle, server.Notice, true, server.NoticeButton));
}

bool IsComplete(const LoginParams& login) {
    return !login.UserName.empty() && !login.Token.empty() && !login.U8ID.empty() && !login.SDKUserID.empty() &&
           !login.SDKUserName.empty();
}

} // namespace

LoginBase::LoginBase()
    : m_listeners{{CSProtoExtension::GetProtocolID<csproto::CSResBindAccount>(), {this, &LoginBase::AccountBinded}},
                  {CSProtoExtension::GetProtocolID<csproto::CSResAccountLogin>(), {this, &LoginBase::GameEntered}}} {
    for (const SysEventData& entry : m_listeners)
        GameSystem::EventMgr()->AddListener(entry.m_key, entry.m_handle);
}

void LoginBase::ServerListDownLoadFailed() {
    if (std::exchange(m_reconnectTimer, true))
        return;
    TimersManager::SetTimer(this, kReconnectNoticeSeconds, {this, &LoginBase::OnReconnectTimerExpired});
    Raise(E::Net_Connecting);
}

void LoginBase::RegisterSuccess(const RegisterParams& param) {
    Debugger::Log("注册成功 {0}", param.UserName);
    Raise(E::Register_Hide);
    Raise(E::Account_Update_AccountChanged, param.UserName, param.Password);
    Raise(E::Account_Show);
}

void LoginBase::RegisterFailed(const std::string& msg) {
    Debugger::Log(msg);
}

void LoginBase::LoginSuccess(const SharedLogin& param) {
    m_loginParam = param;
    for (const E hide : {E::Account_Hide, E::LoginVormi_Hide, E::LoginSDKNoUI_Hide, E::LoginBind_Hide})
        Raise(hide);
    Raise(E::Login_Update_AccountChanged, param->SDKUserName);
}

void LoginBase::LoginFailed(const std::string& msg) {
    Debugger::Log(JsonSerialize::WithoutSecrets(msg));
    // Trying again cannot help here, so the player is told to take another account.
    if (msg == LoginConsts::kNameNotKept)
        VE3Zuduze::ShowTips(msg);
    if (GameLogin::Instance().ChannelUI() == CHANNEL_UI::VormiUI)
        Raise(E::LoginVormi_Show);
}

void LoginBase::AutoLogin(const AccountInfo& account) {
    ShowAccount(account);
    ShowServer(GameLogin::Instance().GetServerWithId(account.GameServer));
}

void LoginBase::GuestLoginSuccess(const SharedLogin& param) {
    m_guestLoginParam = param;
    Raise(E::LoginBind_Show);
}

void LoginBase::LogoutSuccess(const AccountInfo&, const AccountInfo& newAccount) {
    m_gameServer.reset();
    m_gameZone.reset();
    m_loginParam.reset();
    // Or a late answer of the server would start a payment for whoever has left, or log the guest in again.
    m_guestLoginParam.reset();
    PayBase::Instance().SetParam(nullptr);

    ShowAccount(newAccount);
    Raise(E::LoginVormi_Show);
    Raise(E::LoginSDKNoUI_Show);
}

void LoginBase::SwitchLoginSuccess() {
    GameRoot::SwitchToState(EGameStateType::Login);
}

void LoginBase::ServerConfigSuccess(const GameZone* zone, const GameServer* server, int loginType) {
    m_gameServer = server ? std::optional(*server) : std::nullopt;
    m_gameZone = zone ? std::optional(*zone) : std::nullopt;
    ShowServer(server);
    Raise(E::ServerList_Hide);

    if (!server || server->Version != GameLogin::Instance().ClientID())
        ShowUpdateNotice(server ? *server : GameServer());
    else if (loginType == 0)
        GameRoot::SwitchToState(EGameStateType::MainHome);
}

void LoginBase::OnUpdateMessage(const std::string& msg) {
    if (msg != m_loginMsg)
        Debugger::LogWarning(m_loginMsg = msg);
}

void LoginBase::LoginNoticeUI() {
    Raise(E::LoginNotice_Show);
}

void LoginBase::VormiLoginUI() {
    Raise(E::LoginVormi_Show);
}

void LoginBase::NoUISDKLoginUI() {
    Raise(E::LoginSDKNoUI_Show);
}

void LoginBase::BindSucceeded() {
    Raise(E::LoginBind_Hide);
}

void LoginBase::BindFailedHaveData(const std::string&) {
    Raise(E::LoginBind_Hide);
}

void LoginBase::BindFailed(const std::string&) {
    m_loginParam = m_guestLoginParam;
    Raise(E::LoginBind_Show);
}

void LoginBase::UnBindUserSucceeded() {
    Raise(E::LoginBind_Hide);
}

void LoginBase::UnBindUserFailed() {
    m_loginParam = m_guestLoginParam;
    Raise(E::LoginBind_Hide);
}

void LoginBase::OnQueryAntiAddiction() {
    Debugger::Log("VerifyAntiAddictionSucceed");
}

void LoginBase::QueryAntiAddiction() {
    Debugger::Log("QueryAntiAddiction");
    GameLogin::Instance().QueryAntiAddiction();
}

void LoginBase::ConnetServer() {
    if (!m_loginParam)
        return Debugger::LogWarning("无法连接到游戏服务器, 帐号信息错误, 检查登录过程.");
    if (!m_gameServer)
        return Debugger::LogWarning("无法连接到游戏服务器, 服务器信息错误, 检查服务器设置过程.");
    if (!IsComplete(*m_loginParam) || m_gameServer->Address.empty() || m_gameServer->Port.empty())
        return;

    const int port = ConfigText::ParseInt(m_gameServer->Port).value_or(0);
    if (port < 1 || port > UINT16_MAX)
        return Debugger::LogWarning("[LoginBase] \"{0}\" is no port", m_gameServer->Port);
    GameSystem::NetSys()->ConnectServer(m_gameServer->Address, port,
                                        [this](ConnectionStatus status) { ConnectCallBack(status); });
}

void LoginBase::ConnectCallBack(ConnectionStatus status) {
    Debugger::Log("ConnectCallBack {0}", status);
    if (!IsLoggedIn("ConnectCallBack"))
        return;
    csproto::CSMsgReqBody body;
    const int commandId = CSProtoExtension::Construct<csproto::CSReqAccountLogin>(body);
    csproto::CSReqAccountLogin& request = *body.AccLogin;
    request.ProtocolVersion = kProtocolVersion;
    request.ClientVersion = kClientVersion;
    request.U8Name = m_loginParam->UserName;
    request.U8ID = m_loginParam->U8ID;
    request.AccessToken = m_loginParam->Token;
    request.ChannelID = 1;
    request.AccountType = 1;
    request.LoginType = 1;
    request.ReConnection = static_cast<int32_t>(status);
    GameSystem::NetSys()->SendMsg(body, commandId, 0);
}

bool LoginBase::GameEntered(const IEvent& event) {
    Debugger::Log("NetEvent {0}", event.GetKey());
    if (!IsLoggedIn("CSResAccountLogin"))
        return true;
    const auto& answer = NetEvent::BodyOf(event).AccLogin;
    if (!answer || !answer->Player) {
        Debugger::LogError("[LoginBase] The game server has refused the login: {0}", answer ? answer->Result : 0);
        return true;
    }

    const csproto::CSGamePlayer& player = *answer->Player;
    PayBase::Instance().SetParam(m_loginParam);
    GameSystem::InitSys()->LoadAccount(player);
    GameDataManager::Instance().SetAccount(player.ID, player.Name, m_gameServer->Name, m_loginParam->LoginPlatform);
    GameRoot::SwitchToState(EGameStateType::MainHome);
    GameLogin::Instance().SetEnterGameFlag(true);
    return true;
}

bool LoginBase::AccountBinded(const IEvent& event) {
    const auto& answer = NetEvent::BodyOf(event).ResBindAccount;
    if (!answer || !IsLoggedIn("CSResBindAccount"))
        return true;
    Debugger::Log("bind account res {0}", answer->Result);
    if (answer->Result == 0)
        Raise(E::LoginBind_Tips, std::string("该账号已被绑定，可直接登录或者使用其它账号进行绑定"));
    return true;
}

bool LoginBase::IsLoggedIn(std::string_view what) const {
    if (m_loginParam && m_gameServer)
        return true;
    Debugger::LogWarning("[LoginBase] {0} is ignored: nobody is logged in", what);
    return false;
}

} // namespace game
