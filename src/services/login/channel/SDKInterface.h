#pragma once

#include "engine/core/Value.h"
#include "services/login/channel/ChannelParams.h"

namespace game {

/// The way to the login and payment SDK of the distribution channel. Its answers come back through `SDKCallback`.
class SDKInterface {
public:
    /// The bridge of this platform.
    static SDKInterface& Instance();
    virtual ~SDKInterface() = default;

    virtual void Init(int /*loginType*/) { m_u8Param = engine::Value::Map(); }
    virtual bool IsSdkInitialized() { return true; }
    /// The channel's own login.
    virtual void Login() = 0;
    /// `customData` is the name of a `LoginPlatform`.
    virtual void LoginCustom(const std::string& customData) = 0;
    virtual void SwitchLogin() = 0;
    /// False when the channel has no logout.
    virtual bool Logout() = 0;
    virtual void SubmitGameData(const GameParams& param) = 0;
    /// Always buys one, with no coins, and leaves that in `param`.
    virtual void Pay(PayParams& param) = 0;
    /// False when the channel has no exit of its own.
    virtual bool SDKExit() = 0;
    virtual bool IsSupportExit() = 0;
    virtual bool IsSupportLogout() = 0;
    virtual void PlayVideo() = 0;
    virtual void ClearSdkToken() = 0;
    virtual void FastRegister() {}
    virtual void Register(const std::string& /*name*/, const std::string& /*pwd*/) {}
    virtual void Login(const std::string& /*name*/, const std::string& /*pwd*/) {}
    virtual void QueryAntiAddiction() {}
    virtual void ShowAppRating() {}

protected:
    engine::Value m_u8Param; ///< What `Init` tells the channel.
};

} // namespace game
