#include "services/login/channel/SDKInterfaceAndroid.h"

#include "engine/formats/Json.h"
#include "engine/host/Host.h"
#include "foundation/logging/Debugger.h"
#include "services/login/GameLogin.h"
#include "services/login/account/SDKVormi.h"

namespace game {
namespace {

void SDKCall(const std::string& method, const std::vector<Value>& arguments = {}) {
    try {
        Host::Current().CallJava(method, arguments);
    } catch (const std::exception& error) {
        Debugger::LogError("SDKCall {0}", Describe(error));
    }
}

/// False when the call fails.
bool SDKQuery(const std::string& method) {
    try {
        return Host::Current().CallJava(method, {}).AsBool();
    } catch (const std::exception& error) {
        Debugger::LogError("SDKCall<T> {0}", Describe(error));
        return false;
    }
}

void LogRun(const char* operation) {
    Debugger::Log("Android SDK run {0}!", operation);
}

Value OrNull(const ChannelText& text) {
    return text ? Value(*text) : Value();
}

std::string RoleJson(const GameParams& role) {
    return ToJson(Value::Map({{"dataType", role.DataType},
                              {"roleID", OrNull(role.RoleID)},
                              {"roleName", OrNull(role.RoleName)},
                              {"roleLevel", OrNull(role.RoleLevel)},
                              {"serverID", role.ServerID},
                              {"serverName", OrNull(role.ServerName)},
                              {"moneyNum", role.MoneyNum},
                              {"roleCreateTime", OrNull(role.RoleCreateTime)}}));
}

std::string PayJson(const PayParams& pay) {
    return ToJson(Value::Map({{"productId", OrNull(pay.ProductID)},
                              {"productName", OrNull(pay.ProductName)},
                              {"productDesc", OrNull(pay.ProductDesc)},
                              {"currency", OrNull(pay.Currency())},
                              {"price", pay.Price},
                              {"buyNum", pay.BuyNum},
                              {"coinNum", pay.CoinNum},
                              {"serverId", OrNull(pay.ServerID)},
                              {"serverName", OrNull(pay.ServerName)},
                              {"roleId", OrNull(pay.RoleID)},
                              {"roleName", OrNull(pay.RoleName)},
                              {"roleLevel", pay.RoleLevel},
                              {"vip", OrNull(pay.Vip)},
                              {"orderID", OrNull(pay.OrderID)},
                              {"extension", OrNull(pay.Extension)}}));
}

} // namespace

SDKInterface& SDKInterface::Instance() {
    static SDKInterfaceAndroid bridge;
    return bridge;
}

void SDKInterfaceAndroid::Init(int loginType) {
    Debugger::Log("Android SDK Initialization!");
    SDKInterface::Init(loginType);
    if (loginType == 1)
        m_u8Param.Set("U8Url", GameLogin::Instance().U8_URL());
    SDKCall("setParam", {ToJson(m_u8Param)});
}

bool SDKInterfaceAndroid::IsSdkInitialized() {
    const bool initialized = SDKQuery("isUserSDKInitialized");
    if (initialized)
        Debugger::LogDebug("用户登录SDK初始化成功");
    return initialized;
}

void SDKInterfaceAndroid::Login() {
    LogRun("Login");
    SDKCall("login");
}

void SDKInterfaceAndroid::LoginCustom(const std::string& customData) {
    LogRun("Custom Data");
    SDKCall("loginCustom", {customData});
}

void SDKInterfaceAndroid::SwitchLogin() {
    SDKCall("switchLogin");
}

bool SDKInterfaceAndroid::Logout() {
    LogRun("Logout");
    const bool supported = IsSupportLogout();
    if (supported)
        SDKCall("logout");
    return supported;
}

void SDKInterfaceAndroid::SubmitGameData(const GameParams& param) {
    LogRun("SubmitGameData");
    SDKCall("submitExtraData", {RoleJson(param)});
}

void SDKInterfaceAndroid::Pay(PayParams& param) {
    LogRun("Pay");
    param.BuyNum = 1;
    param.CoinNum = 0;
    SDKCall("pay", {PayJson(param)});
}

bool SDKInterfaceAndroid::SDKExit() {
    LogRun("Exit");
    const bool supported = IsSupportExit();
    if (supported)
        SDKCall("exit");
    return supported;
}

bool SDKInterfaceAndroid::IsSupportExit() {
    return SDKQuery("isSupportExit");
}

bool SDKInterfaceAndroid::IsSupportLogout() {
    return SDKQuery("isSupportLogout");
}

void SDKInterfaceAndroid::PlayVideo() {
    LogRun("PlayVideo");
    SDKCall("PlayVideo");
}

void SDKInterfaceAndroid::ClearSdkToken() {
    LogRun("ClearSdkToken");
    SDKCall("clearSdkToken");
}

void SDKInterfaceAndroid::FastRegister() {
    LogRun("Fast Register");
    SDKVormi::Instance().FastRegister();
}

void SDKInterfaceAndroid::Register(const std::string& name, const std::string& pwd) {
    LogRun("Register");
    SDKVormi::Instance().Register(name, pwd);
}

void SDKInterfaceAndroid::Login(const std::string& name, const std::string& pwd) {
    LogRun("Login with name and password");
    SDKVormi::Instance().Login(name, pwd);
}

void SDKInterfaceAndroid::QueryAntiAddiction() {
    LogRun("QueryAntiAddiction");
    SDKCall("queryAntiAddiction");
}

void SDKInterfaceAndroid::ShowAppRating() {
    LogRun("ShowAppRating");
}

} // namespace game
