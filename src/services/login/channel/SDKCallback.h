#pragma once

#include "engine/host/HostMessages.h"
#include "foundation/Engine.h"

namespace game {

/// Receives the channel's messages, each of which is named after one of its methods, and hands them to `GameLogin`.
class SDKCallback : public Component, public IHostMessageReceiver {
public:
    /// The one receiver, which is made if need be and survives scene changes.
    static SDKCallback& InitCallback();

    void OnHostMessage(const std::string& method, const std::string& text) override;

private:
    void OnInitSuc(const std::string& jsonData);
    void OnLoginSuc(const std::string& jsonData);
    void OnSwitchLogin(const std::string& jsonData);
    void OnLogout(const std::string& jsonData);
    void OnPaySuc(const std::string& jsonData);
    void OnPayFailure(const std::string& jsonData);
    void OnUserLoginFailed(const std::string& jsonData);
    void OnRegister(const std::string& jsonData);
    void OnFastRegister(const std::string& jsonData);
    void OnLogin(const std::string& jsonData);
    void SettingAppStoreURL(const std::string& jsonData);
    void OnQueryAntiAddiction(const std::string& jsonData);
    void OnVideoSuc(const std::string& jsonData);
    void OnVideoFailed(const std::string& jsonData);

    BOOST_DESCRIBE_CLASS(SDKCallback, (), (), (),
                         (OnInitSuc, OnLoginSuc, OnSwitchLogin, OnLogout, OnPaySuc, OnPayFailure, OnUserLoginFailed,
                          OnRegister, OnFastRegister, OnLogin, SettingAppStoreURL, OnQueryAntiAddiction, OnVideoSuc,
                          OnVideoFailed))
};

} // namespace game
