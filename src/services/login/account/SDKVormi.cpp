#include "services/login/account/SDKVormi.h"

#include "foundation/Deployment.h"
#include "foundation/logging/Debugger.h"
#include "net/Network.h"
#include "services/login/GameLogin.h"
#include "services/login/account/LoginUtils.h"
#include "services/login/account/URLPost.h"
#include "services/login/config/JsonSerialize.h"

namespace game {
namespace {

using JsonSerialize::TextOf;
using JsonSerialize::WithoutSecrets;

constexpr int kGuestNameLetters = 6;

/// A reply that is no JSON object counts as an empty one.
Value Decode(const std::string& reply) {
    return JsonSerialize::DecodeJsonToDict(reply).value_or(Value::Map());
}

WebForm FormOf(const RegisterParams& account) {
    return {{"userName", account.UserName}, {"password", Network::MD5Hash(account.Password)}};
}

std::optional<LoginParams> ReadToken(const Value& reply) {
    const Value& data = reply["data"];
    const auto id = TextOf(data, "userID");
    const auto token = TextOf(data, "token");
    const auto name = TextOf(data, "username");
    const auto sdkName = TextOf(data, "sdkUserID");
    if (TextOf(reply, "state") != "1" || !id || !token || !name || !sdkName)
        return std::nullopt;
    return LoginParams{.U8ID = *id, .Token = *token, .UserName = *name, .SDKUserName = *sdkName, .IsGuest = true};
}

/// The service's replies are read only as far as their reader goes.
void Ask(const std::string& url, const WebForm& form, URLPost::Callback reply) {
    URLPost::Instance().Post(url, form, std::move(reply), JsonSerialize::kMaxBytes);
}

} // namespace

void SDKVormi::Init() {
    Debugger::Log("Vormi SDK Common Init!");
    const std::string base = GameLogin::Instance().U8_URL();
    Debugger::Log("U8URL={0}", base);
    const auto endpoint = [&](const char* label, const char* path) {
        Debugger::Log("{0}={1}", label, base + path);
        return base + path;
    };
    m_vormiRegisterURL = endpoint("RegisterURL", "vormi/register");
    m_vormiLoginURL = endpoint("LoginURL", "vormi/login");
    m_vormiTokenURL = endpoint("TokenURL", "user/getToken");
    m_vormiPayURL = endpoint("PayURL", "vormi/pay");
    // The service expects the doubled slash of these two.
    m_vormiBindGuestURL = endpoint("BindGuestURL", "/user/bindGuest");
    m_vormiUnBindUserURL = endpoint("m_vormiUnBindUserURL", "/user/unBindUser");
    Debugger::Log("AppID={0}", static_cast<int>(AppID()));
    Debugger::Log("ChannelID={0}", GameLogin::Instance().ChannelID());
}

APP_ID SDKVormi::AppID() const {
    return GameLogin::Instance().AppID();
}

std::string SDKVormi::AppKey() const {
    const auto& keys = Deployment::Get().appKeys;
    if (const auto key = keys.find(EnumName(AppID())); key != keys.end())
        return key->second;
    Debugger::LogError("Vormi SDK App key is not existed!");
    return {};
}

void SDKVormi::Login(const std::string& name, const std::string& pwd) {
    Debugger::Log("Vormi SDK Common run Login with name and password!");
    if (name.empty() || pwd.empty())
        Debugger::LogWarning("vormi 帐号或密码为空 name = {0}", name);
    else
        VormiLogin({name, pwd});
}

void SDKVormi::VormiLogin(const RegisterParams& account) {
    if (m_vormiLoginURL.empty())
        return;
    Debugger::Log("check login: {0}", account.UserName);
    Ask(m_vormiLoginURL, FormOf(account),
        [this, account](const std::string& reply) { VormiLoginResult(account, reply); });
}

void SDKVormi::VormiLoginResult(const RegisterParams& account, const std::string& reply) {
    Debugger::Log("check login result: {0}", WithoutSecrets(reply));
    const Value fields = Decode(reply);
    const std::string result = TextOf(fields, "result").value_or("1");
    if (result == "0") {
        Debugger::Log("vormi 登录验证成功");
        m_u8ID = TextOf(fields, "id").value_or(m_u8ID);
        GameLogin::Instance().PasswordAccepted(account.UserName, account.Password);
        VormiToken(reply);
    } else if (result == "1") {
        GameLogin::Instance().LoginFailed("vormi 登录验证失败");
    } else if (result == "2") {
        GameLogin::Instance().LoginFailed("vormi 登录异常");
    }
}

void SDKVormi::VormiToken(const std::string& loginReply) {
    Debugger::Log("check token: {0}", WithoutSecrets(loginReply));
    WebForm form{{"appID", std::to_string(static_cast<int>(AppID()))},
                 {"channelID", std::to_string(GameLogin::Instance().ChannelID())},
                 {"extension", loginReply}};
    std::string signedText;
    for (const auto& [name, value] : form)
        signedText += name + '=' + value;
    form.emplace_back("sign", Network::MD5Hash(signedText + AppKey()));
    Ask(m_vormiTokenURL, form, [this](const std::string& reply) { VormiTokenResult(reply); });
}

void SDKVormi::VormiTokenResult(const std::string& reply) {
    Debugger::Log("check token result: {0}", WithoutSecrets(reply));
    std::optional<LoginParams> param = ReadToken(Decode(reply));
    if (!param)
        return GameLogin::Instance().LoginFailed("vormi u8 Token 验证失败");
    Debugger::Log("vormi u8 Token 验证成功");
    param->SDKUserID = m_u8ID;
    LoginUtils::Instance().LogResult(*param);
    GameLogin::Instance().LoginSucceeded(std::move(*param));
}

void SDKVormi::Register(const std::string& name, const std::string& pwd) {
    Debugger::Log("Vormi SDK Common run Register!");
    VormiRegister({name, pwd});
}

void SDKVormi::FastRegister() {
    Debugger::Log("Vormi SDK Common run Fast Register!");
    VormiRegister({LoginConsts::kGuestPrefix + LoginUtils::Instance().GetRandomString(kGuestNameLetters),
                   Deployment::Get().guestPassword});
}

void SDKVormi::VormiRegister(const RegisterParams& account) {
    if (m_vormiRegisterURL.empty())
        return;
    Debugger::Log("check register: {0}", account.UserName);
    Ask(m_vormiRegisterURL, FormOf(account),
        [this, account](const std::string& reply) { VormiRegisterResult(account, reply); });
}

void SDKVormi::VormiRegisterResult(const RegisterParams& account, const std::string& reply) {
    Debugger::Log("check register result: {0}", WithoutSecrets(reply));
    GameLogin& login = GameLogin::Instance();
    const std::optional<std::string> result = TextOf(Decode(reply), "result");
    if (!result) {
        login.RegisterFailed("vormi 注册失败");
    } else if (result == "0") {
        Debugger::Log("vormi 注册成功");
        login.RegisterSucceeded(account);
    } else if (result == "1") {
        login.RegisterFailed("vormi 登录验证失败");
    } else if (result == "2") {
        login.RegisterFailed("vormi 注册失败 用户已存在");
    }
}

void SDKVormi::VormiBindGuest(const std::string& oldU8ID, const std::string& curU8ID) {
    Debugger::Log("bind guest: old = {0} new = {1}", oldU8ID, curU8ID);
    Ask(m_vormiBindGuestURL, WebForm{{"oldUserID", oldU8ID}, {"newUserID", curU8ID}},
        [this](const std::string& reply) { VormiBindGuestResult(reply); });
}

void SDKVormi::VormiBindGuestResult(const std::string& reply) {
    GameLogin& login = GameLogin::Instance();
    const std::optional<std::string> result = TextOf(Decode(reply), "result");
    if (result == "1") {
        Debugger::Log("vormi 游客绑定第三方成功");
        login.BindSucceeded();
    } else if (result == "5") {
        login.BindFailedBinded("vormi 游客帐号已被绑定过");
    } else if (result == "8") {
        login.BindFailedHaveData("vormi 正式帐号已有游戏数据");
    } else {
        login.BindFailed("vormi 游客绑定第三方失败");
    }
}

} // namespace game
