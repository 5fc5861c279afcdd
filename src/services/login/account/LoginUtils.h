#pragma once

#include "foundation/Singleton.h"
#include "services/login/LoginInterfaces.h"

namespace game {

class LoginUtils : public Singleton<LoginUtils> {
public:
    /// Digits and letters of both cases.
    std::string GetRandomString(int length) const;
    /// Logs everything but the token.
    void LogResult(const LoginParams& param) const;
};

} // namespace game
