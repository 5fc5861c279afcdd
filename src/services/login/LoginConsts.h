#pragma once

#include <string>

namespace game {

enum class ELoginState {
    None,
    InitSDK,
    GameConfigure,
    GameConfigureSuccess,
    GameConfigureFailed,
    ServerListDownLoading,
    ServerListDownLoadSuccess,
    ServerListDownLoadFailed,
    ServerListDownLoadTimeout,
    AccountConfigure,
    AccountConfigureSuccess,
    AccountConfigureFailed,
    AccountConfigureFirst,
    ServerConfigure,
    ServerConfigureSuccess,
    ServerConfigureFailed,
    LoginStart,
    Logining,
    LoginSuccess,
    LoginFailed,
    BindSuccess,
    BindFailed,
    Logout,
    LogoutSuccess,
    LogoutFailed,
    SwitchAccountSuccess,
    Pay,
    PaySuccess,
    PayFailed,
    UnBindSuccess,
    UnBindFailed,
};

namespace LoginConsts {

/// What the name of every guest account starts with.
inline constexpr const char* kGuestPrefix = "GUEST_";

/// The status text of a state.
std::string ProcessMsg(ELoginState state);

} // namespace LoginConsts

} // namespace game
