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
/// Why a login is refused whose account name holds a NUL, which config.xml cannot keep. It is shown to the player.
inline constexpr const char* kNameNotKept = "帐号名无法保存，请换一个帐号登录";

/// The status text of a state.
std::string ProcessMsg(ELoginState state);

} // namespace LoginConsts

} // namespace game
