#pragma once

// What the login library reports to the game. The library itself knows nothing of the game.

#include "services/login/config/LoginConfig.h"
#include "services/login/config/SDKArgs.h"
#include "services/login/config/ServerConfig.h"

namespace game {

enum class LoginPlatform { None, WeChat, FaceBook };
BOOST_DESCRIBE_ENUM(LoginPlatform, None, WeChat, FaceBook)

/// The result of a login.
struct LoginParams {
    std::string U8ID; ///< The account service's id of the user.
    std::string SDKUserID;
    std::string Token;
    std::string UserName;
    std::string SDKUserName;
    bool IsSwitchAccount = false;
    std::string LoginPlatform;
    bool IsGuest = false; ///< True for every login with a name and a password.
};

/// All who keep a login share it: a binding rewrites it to the guest's identity, and they all go on under that.
using SharedLogin = std::shared_ptr<LoginParams>;

struct RegisterParams {
    std::string UserName;
    std::string Password;
};

class ILoginSDKInterface {
public:
    virtual void ServerListDownLoadFailed() = 0;
    virtual void RegisterSuccess(const RegisterParams& param) = 0;
    virtual void RegisterFailed(const std::string& msg) = 0;
    virtual void LoginSuccess(const SharedLogin& param) = 0;
    virtual void LoginFailed(const std::string& msg) = 0;
    /// `action` restarts the login, provided that it is run after this call has returned.
    virtual void LoginReTry(const LoginDelegate& action) = 0;
    /// A remembered account is being logged in.
    virtual void AutoLogin(const AccountInfo& account) = 0;
    /// A guest that has entered the game before has logged in.
    virtual void GuestLoginSuccess(const SharedLogin& param) = 0;
    virtual void LogoutSuccess(const AccountInfo& oldAccount, const AccountInfo& newAccount) = 0;
    virtual void SwitchLoginSuccess() = 0;
    /// A server is chosen. Either is null when its id is not listed.
    virtual void ServerConfigSuccess(const GameZone* zone, const GameServer* server, int loginType) = 0;
    /// The text of the current state, every frame.
    virtual void OnUpdateMessage(const std::string& msg) = 0;
    virtual void LoginNoticeUI() = 0;
    virtual void VormiLoginUI() = 0;
    virtual void NoUISDKLoginUI() = 0;
    virtual void BindSucceeded() = 0;
    /// The guest is already bound.
    virtual void BindFailedBinded(const std::string& msg) = 0;
    /// The platform's account already has game data.
    virtual void BindFailedHaveData(const std::string& msg) = 0;
    virtual void BindFailed(const std::string& msg) = 0;
    virtual void UnBindUserSucceeded() = 0;
    virtual void UnBindUserFailed() = 0;
    virtual void OnQueryAntiAddiction() = 0;

protected:
    ~ILoginSDKInterface() = default;
};

class IPaySDKInterface {
public:
    /// A login has finished.
    virtual void PayInit(const SharedLogin& param) = 0;
    virtual void OnQueryProductList(const std::string& productInfosJson) = 0;
    virtual void PaySuccess() = 0;
    virtual void PayFailed(const std::string& msg) = 0;

protected:
    ~IPaySDKInterface() = default;
};

class IVideoSDKInterface {
public:
    virtual void OnVideoSuc() = 0;
    virtual void OnVideoFailed(const std::string& message) = 0;

protected:
    ~IVideoSDKInterface() = default;
};

} // namespace game
