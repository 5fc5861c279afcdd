#include "services/login/account/LoginUtils.h"

#include "foundation/logging/Debugger.h"

namespace game {

std::string LoginUtils::GetRandomString(int length) const {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    while (std::ssize(text) < length)
        text += kAlphabet[Random::Range(0, int{kAlphabet.size()})];
    return text;
}

void LoginUtils::LogResult(const LoginParams& param) const {
    Debugger::Log("U8ID={0} UserName={1} SDKUserName={2} SDKUserID={3} IsSwitchAccount={4} IsVisitor={5}", param.U8ID,
                  param.UserName, param.SDKUserName, param.SDKUserID, param.IsSwitchAccount, param.IsGuest);
}

} // namespace game
