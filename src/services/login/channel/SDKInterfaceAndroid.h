#pragma once

#include "services/login/channel/SDKInterface.h"

namespace game {

/// Calls the channel by method name on the phone's activity. Names and passwords go to the account service instead.
class SDKInterfaceAndroid final : public SDKInterface {
public:
    void Init(int loginType) override;
    bool IsSdkInitialized() override;
    void Login() override;
    void LoginCustom(const std::string& customData) override;
    void SwitchLogin() override;
    bool Logout() override;
    void SubmitGameData(const GameParams& param) override;
    void Pay(PayParams& param) override;
    bool SDKExit() override;
    bool IsSupportExit() override;
    bool IsSupportLogout() override;
    void PlayVideo() override;
    void ClearSdkToken() override;
    void FastRegister() override;
    void Register(const std::string& name, const std::string& pwd) override;
    void Login(const std::string& name, const std::string& pwd) override;
    void QueryAntiAddiction() override;
    void ShowAppRating() override;
};

} // namespace game
