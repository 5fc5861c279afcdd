#pragma once

#include "support/WebServer.h"

#include <map>

namespace support {

/// The account service on loopback. It keeps accounts, and fails the test for a form with other fields than it
/// expects or with a wrong signature. The n-th account has the id "n", the user id "100n" and the token "secret-n".
class AccountService {
public:
    explicit AccountService(std::string appKey) : m_appKey(std::move(appKey)) {}

    int Port() const { return m_server.Port(); }
    std::vector<WebServer::Request> Requests() const { return m_server.Requests(); }

    void AddAccount(const std::string& name, const std::string& password);
    /// From now on, this is what the endpoint below "/u8server/" answers.
    void Script(const std::string& endpoint, WebServer::Reply reply);

private:
    struct Account {
        std::string name;
        std::string digest;
    };

    WebServer::Reply Answer(const WebServer::Request& request);
    std::string Register(const Account& account);
    std::string Login(const Account& account) const;
    std::string Token(const std::vector<std::string>& values) const;

    const std::string m_appKey;
    std::mutex m_mutex;
    std::vector<Account> m_accounts;
    std::map<std::string, WebServer::Reply> m_scripted;
    WebServer m_server{[this](const WebServer::Request& request) { return Answer(request); }};
};

} // namespace support
