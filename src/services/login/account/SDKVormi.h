#pragma once

#include "foundation/Singleton.h"
#include "services/login/LoginInterfaces.h"

namespace game {

/// The client of the account service. Each request reports to `GameLogin` by itself; of one that gets no reply,
/// only the log hears.
class SDKVormi : public Singleton<SDKVormi> {
public:
    /// Takes the service's address from the server list. Until then, logins and registrations do nothing.
    void Init();
    APP_ID AppID() const;
    /// Empty, with an error in the log, for an application that has none.
    std::string AppKey() const;

    /// Has the password checked, and then fetches the token for the game server.
    void Login(const std::string& name, const std::string& pwd);
    void Register(const std::string& name, const std::string& pwd);
    /// Registers a guest with a random name.
    void FastRegister();
    void BindGuest(const std::string& oldU8ID, const std::string& curU8ID) { VormiBindGuest(oldU8ID, curU8ID); }

private:
    void VormiLogin(const RegisterParams& account);
    void VormiLoginResult(const RegisterParams& account, const std::string& reply);
    void VormiToken(const std::string& loginReply);
    void VormiTokenResult(const std::string& reply);
    void VormiRegister(const RegisterParams& account);
    void VormiRegisterResult(const RegisterParams& account, const std::string& reply);
    void VormiBindGuest(const std::string& oldU8ID, const std::string& curU8ID);
    void VormiBindGuestResult(const std::string& reply);

    std::string m_vormiRegisterURL;
    std::string m_vormiLoginURL;
    std::string m_vormiTokenURL;
    std::string m_vormiPayURL;
    std::string m_vormiBindGuestURL;
    std::string m_vormiUnBindUserURL;
    std::string m_u8ID; ///< The "id" of the last login that was accepted.
};

} // namespace game
