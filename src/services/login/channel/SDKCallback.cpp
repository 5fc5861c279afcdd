#include "services/login/channel/SDKCallback.h"

#include "engine/host/kits/ChannelKit.h"
#include "engine/scene/Scenes.h"
#include "foundation/logging/Debugger.h"
#include "services/login/GameLogin.h"
#include "services/login/account/LoginUtils.h"
#include "services/login/config/ConfigText.h"
#include "services/login/config/JsonSerialize.h"

namespace game {
namespace {

using JsonSerialize::TextOf;
using JsonSerialize::WithoutSecrets;

void LogMessage(const char* source, const char* name, const std::string& jsonData) {
    Debugger::Log("[{0} SDK Callback] {1} value={2}", source, name, WithoutSecrets(jsonData));
}

/// A boolean, a number, or the text of a boolean. Nothing for anything else.
std::optional<bool> FlagOf(const Value& message, std::string_view key, bool whenAbsent) {
    const Value* flag = message.Find(key);
    if (!flag)
        return whenAbsent;
    if (flag->IsNumber() && !flag->IsText())
        return flag->AsDouble() != 0;
    return ConfigText::ParseBool(TextOf(message, key).value_or(""));
}

std::optional<LoginParams> ReadLogin(const std::string& jsonData) {
    const std::optional<Value> message = JsonSerialize::DecodeJsonToDict(jsonData);
    if (!message || FlagOf(*message, "isSuc", true) != true)
        return std::nullopt;
    if (!message->Has("isSwitchAccount"))
        Debugger::Log("iOS切换账号直接在objective-c层实现");

    const auto switching = FlagOf(*message, "isSwitchAccount", false);
    const auto id = TextOf(*message, "userID");
    const auto sdkId = TextOf(*message, "sdkUserID");
    const auto token = TextOf(*message, "token");
    const auto name = TextOf(*message, "username");
    const auto sdkName = TextOf(*message, "sdkUsername");
    if (!switching || !id || !sdkId || !token || !name || !sdkName)
        return std::nullopt;
    return LoginParams{*id, *sdkId, *token, *name, *sdkName, *switching};
}

Ref<SDKCallback> FindOrCreateReceiver() {
    Ref<GameObject> object = GameObject::Find(kChannelReceiverName);
    Debugger::LogDebug(object ? "已创建U8SDK监听器" : "新创建U8SDK监听器");
    if (!object) {
        object = GameObject::Create(kChannelReceiverName);
        Scenes::KeepAcrossScenes(*object);
    }
    return object->GetOrAddComponent<SDKCallback>();
}

} // namespace

SDKCallback& SDKCallback::InitCallback() {
    static std::mutex mutex;
    static Ref<SDKCallback> instance;
    const std::lock_guard lock(mutex);
    if (!instance)
        instance = FindOrCreateReceiver();
    return *instance;
}

void SDKCallback::OnHostMessage(const std::string& method, const std::string& text) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<SDKCallback, mod_private | mod_function>>([&](auto message) {
        if (method == message.name)
            (this->*message.pointer)(text);
    });
}

void SDKCallback::OnInitSuc(const std::string& jsonData) {
    Debugger::LogDebug("[U8 SDK Callback] OnInitSuc value={0}", WithoutSecrets(jsonData));
    GameLogin::Instance().OnQueryProductList(jsonData);
}

void SDKCallback::OnLoginSuc(const std::string& jsonData) {
    LogMessage("U8", "OnLoginSuc", jsonData);
    std::optional<LoginParams> param = ReadLogin(jsonData);
    if (!param)
        return GameLogin::Instance().LoginFailed("U8返回登录失败");
    Debugger::Log("U8返回登录成功");
    LoginUtils::Instance().LogResult(*param);
    GameLogin::Instance().LoginSucceeded(std::move(*param));
}

void SDKCallback::OnSwitchLogin(const std::string& jsonData) {
    LogMessage("U8", "OnSwitchLogin", jsonData);
    GameLogin::Instance().SwitchLogined();
}

void SDKCallback::OnLogout(const std::string& jsonData) {
    LogMessage("U8", "OnLogout", jsonData);
    GameLogin::Instance().Logouted();
}

void SDKCallback::OnPaySuc(const std::string& jsonData) {
    LogMessage("U8", "OnPaySuc", jsonData);
    GameLogin::Instance().PaySucceeded();
}

void SDKCallback::OnPayFailure(const std::string& jsonData) {
    LogMessage("U8", "OnPayFailure", jsonData);
    GameLogin::Instance().PayFailed(jsonData);
}

void SDKCallback::OnUserLoginFailed(const std::string& jsonData) {
    LogMessage("U8", "OnUserLoginFailed", jsonData);
    GameLogin::Instance().LoginFailed(jsonData);
}

void SDKCallback::OnRegister(const std::string& jsonData) {
    LogMessage("vormi", "OnRegister", jsonData);
}

void SDKCallback::OnFastRegister(const std::string& jsonData) {
    LogMessage("vormi", "OnFastRegister", jsonData);
}

void SDKCallback::OnLogin(const std::string& jsonData) {
    LogMessage("vormi", "OnLogin", jsonData);
}

void SDKCallback::SettingAppStoreURL(const std::string& jsonData) {
    if (const auto url = TextOf(JsonSerialize::DecodeJsonToDict(jsonData).value_or(Value()), "appStoreURL"))
        GameLogin::Instance().SettingAppStoreURL(*url);
}

void SDKCallback::OnQueryAntiAddiction(const std::string& jsonData) {
    LogMessage("vormi", "OnVerifyAntiAddition", jsonData);
    GameLogin::Instance().OnQueryAntiAddiction();
}

void SDKCallback::OnVideoSuc(const std::string& jsonData) {
    Debugger::LogDebug("[SDK Callback] OnVideoSuc {0}", WithoutSecrets(jsonData));
    GameLogin::Instance().OnPlayVideoSuc();
}

void SDKCallback::OnVideoFailed(const std::string& jsonData) {
    Debugger::LogError("[SDK Callback] OnVideoFailed {0}", WithoutSecrets(jsonData));
    GameLogin::Instance().OnPlayVideoFailed(jsonData);
}

} // namespace game
