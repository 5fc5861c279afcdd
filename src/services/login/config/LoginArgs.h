#pragma once

#include "services/login/config/LoginConfig.h"
#include "services/login/config/SDKArgs.h"

namespace game {

/// Keeps "config.xml" in the data folder: the accounts that this device remembers.
class LoginArgs {
public:
    /// Reads at once, and calls one of the three; `first` when there is no file yet.
    LoginArgs(const LoginDelegate& success, const LoginDelegate& failed, const LoginDelegate& first);

    LoginConfig& Config() { return m_config; }
    /// The one set last, else the file's last account, else a new one.
    SharedAccount CurrentAccount();
    /// Also stores it, and makes it the last account. The listed record of its name becomes current, which may be
    /// another one that took its values.
    void SetCurrentAccount(SharedAccount account);
    SharedAccount LastAccount() const { return m_config.Accounts.GetAccount(m_config.Accounts.LastAccount); }

    /// A failure is logged, and leaves the old file as it was.
    void SaveXml() const;

private:
    bool LoadXml();

    LoginConfig m_config;
    SharedAccount m_currentAccount;
};

} // namespace game
