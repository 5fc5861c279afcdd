#pragma once

#include "services/login/GameLogin.h"
#include "support/AccountService.h"
#include "support/GameServer.h"
#include "support/GameTest.h"
#include "support/ScriptedHost.h"

namespace support {

/// The game with the account service and a game server on loopback. The packaged server list is the shipped one with
/// their ports in it, and the game server lets everybody in as "Robin". Everything is logged, and the test fails if a
/// token, the guests' password, the application's key or anything else with "secret-" in it reaches the log.
class LoginTest : public GameTest {
protected:
    LoginTest();
    ~LoginTest() override;

    /// Changes one key of the packaged "sdkconfig.txt"; a null value removes it.
    void SetSdkConfig(std::string_view key, engine::Value value);
    /// Replaces every `text` in the packaged "server.xml".
    void EditServerList(std::string_view text, std::string_view replacement);
    /// From now on a platform login succeeds, as the user "2001" with this name.
    void AcceptPlatformLogins(const std::string& name);

    /// Starts the game and switches to the state `Login`, without its screens and without starting the login.
    static void EnterLoginState();
    /// Starts the login as at the start of the game, and runs it until it waits for the player or a peer.
    static void StartLogin();
    [[nodiscard]] static bool AwaitLoginState(game::ELoginState state);

    ScriptedHost& host = ScriptedHost::Install();
    AccountService service;
    GameServer gameServer;
    game::GameLogin& login = game::GameLogin::Instance();
};

} // namespace support
