#pragma once

#include "support/WebServer.h"

#include <map>

namespace support {

/// The account service on loopback. It keeps accounts, and fails the test for a form with other fields than it
/// expects or with a wrong signature. As a real one may, it answers a login with names that differ from the one logged
/// in with and from each other: the n-th account has the id "n", the user id "100n", the user name "<name>.vormi", the
/// SDK user id "sdk500n" (see `SdkUserId`) and the token "secret-n".
class AccountService {
public:
    explicit AccountService(std::string appKey) : m_appKey(std::move(appKey)) {}

    int Port() const { return m_server.Port(); }
    std::vector<WebServer::Request> Requests() const { return m_server.Requests(); }

    void AddAccount(const std::string& name, const std::string& password);
    /// What a login as the n-th account answers as "sdkUserID", and the game shows as the account's name.
    static std::string SdkUserId(int n) { return fmt::format("sdk{}", 5000 + n); }
    /// How often it has refused a login, and how often it was asked to register an account.
    int RefusedLogins() const;
    int Registrations() const;
    /// From now on, this is what the endpoint below "/u8server/" answers.
    void Script(const std::string& endpoint, WebServer::Reply reply);

private:
    struct Account {
        std::string name;
        std::string digest;
    };

    WebServer::Reply Answer(const WebServer::Request& request);
    std::string Register(const Account& account);
    std::string Login(const Account& account);
    std::string Token(const std::vector<std::string>& values) const;

    const std::string m_appKey;
    mutable std::mutex m_mutex;
    std::vector<Account> m_accounts;
    int m_refusedLogins = 0;
    int m_registrations = 0;
    std::map<std::string, WebServer::Reply> m_scripted;
    WebServer m_server{[this](const WebServer::Request& request) { return Answer(request); }};
};

} // namespace support
