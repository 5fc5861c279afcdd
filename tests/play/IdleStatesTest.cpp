#include "engine/Engine.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/Deployment.h"
#include "playtest/Playtest.h"
#include "playtest/VisibleUi.h"
#include "services/login/GameLogin.h"
#include "services/payment/PayBase.h"
#include "support/AccountService.h"
#include "support/GameServer.h"
#include "support/ScriptedHost.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace playtest {
namespace {

using support::AwaitPeers;

/// Gives each command a second to take effect.
void Play(Playtest& playtest, std::initializer_list<std::string_view> script) {
    for (const std::string_view line : script) {
        const Value result = playtest.Execute(line);
        ASSERT_TRUE(result["ok"].AsBool()) << line << ": " << result["error"].AsText();
        playtest.Wait(1);
    }
}

bool Shows(std::string_view text) {
    return std::ranges::count(VisibleTexts(), text) > 0;
}

/// Only the server of the second zone is there to answer.
std::string ServerList(int accountPort, int gamePort) {
    return fmt::format(R"(<Servers>
      <AuthServer Address="127.0.0.1" Port="{}"/>
      <GameZones><GameZone Id="1" Name="North" Default="11"/><GameZone Id="2" Name="South" Default="21"/></GameZones>
      <GameServers>
        <GameServer Id="11" Number="1" Zone="1" Name="Closed" Address="127.0.0.1" Port="1" Version="1"/>
        <GameServer Id="21" Number="2" Zone="2" Name="Harbour" Address="127.0.0.1" Port="{}" Version="1"/>
      </GameServers></Servers>)",
                       accountPort, gamePort);
}

std::optional<csproto::CSMsgResBody> LetIn(const game::CSMsgRequest& request) {
    if (!request.Body.AccLogin)
        return std::nullopt;
    csproto::CSMsgResBody answer;
    answer.AccLogin.emplace().Player.emplace().ID = "77";
    return answer;
}

TEST(IdleStates, APlayerRegistersChoosesAServerEntersTheGameAndIsToldOfALostLink) {
    setenv("LANG", "en_US.UTF-8", 1);
    Playtest playtest;
    const support::AccountService accounts(game::Deployment::Get().appKeys.at("ZK"));
    support::GameServer server;
    server.Answer(LetIn);
    support::ScriptedHost::Install().packaged["server.xml"] = ServerList(accounts.Port(), server.Port());

    Play(playtest, {"wait 2", "switch Login", "wait 3", "click registerButton", "click accountInput", "type robin",
                    "click passwordInput", "type sherwood", "click submitButton"});
    ASSERT_TRUE(AwaitPeers([] { return Shows("Closed"); }));
    EXPECT_TRUE(Shows(support::AccountService::SdkUserId(1)));

    Play(playtest, {"click serverButton"});
    EXPECT_FALSE(Shows("Harbour"));
    Play(playtest, {"click Tab1", "click Server21"});
    EXPECT_TRUE(Shows("Harbour"));
    EXPECT_FALSE(Shows("Closed"));

    Play(playtest, {"click enterGameButton"});
    ASSERT_TRUE(AwaitPeers([&] { return playtest.Status()["state"] != Value("Login"); }));
    EXPECT_EQ(server.Requests().front().Body.AccLogin->AccessToken, "secret-1");
    Play(playtest, {"until phase Guide", "switch Setting", "wait 2"});
    EXPECT_EQ(playtest.Status()["errors"], Value(0));

    server.SetListening(false);
    server.DropLink();
    // The game learns of it from a heartbeat that fails, so its time must pass. It may retry in the very next frame.
    const auto isTold = [] { return Shows("Connection lost"); };
    EXPECT_TRUE(AwaitPeers([&] { return playtest.WaitUntil(isTold, 0.1); }));
}

TEST(IdleStates, SwitchReachesEachScreen) {
    setenv("LANG", "en_US.UTF-8", 1);
    Playtest playtest;
    Play(playtest, {"wait 2"});
    const std::pair<std::string_view, std::string_view> screens[]{
        {"Login", "Play as Guest"}, {"Setting", "Settings"},         {"Bag", "Bag"},    {"Shop", "Shop"},
        {"Sign", "Daily Gift"},     {"Achievement", "Achievements"}, {"Pay", "Top Up"}, {"PayStandAlone", "Store"}};
    for (const auto& [state, text] : screens) {
        SCOPED_TRACE(state);
        Play(playtest, {fmt::format("switch {}", state), "wait 2"});
        EXPECT_EQ(playtest.Status()["state"], Value(std::string(state)));
        EXPECT_TRUE(Shows(text));
    }
    EXPECT_EQ(playtest.Status()["errors"], Value(0));
}

/// As the game reads it. Reading it through the game before the engine has started would leave it empty for good.
std::string AppKey() {
    const auto path = engine::Engine::DefaultAssetsFolder() / "streaming/deployment.json";
    return game::Deployment::Parse(Files::Read(path).value_or("")).appKeys.at("ZK");
}

/// What the account service was asked, a request a line, without the passwords.
std::string RequestsOf(const support::AccountService& accounts) {
    std::string text = "The account service was asked:\n";
    for (const support::WebServer::Request& request : accounts.Requests()) {
        text += fmt::format("  {} {}", request.method, request.path);
        for (const auto& [name, value] : request.Form())
            text += fmt::format(" {}={}", name, name == "password" ? "(not shown)" : value);
        text += '\n';
    }
    return text;
}

/// The game's own log of a run in `data`, which the next run begins afresh.
std::string GameLogOf(const std::filesystem::path& data) {
    return "The game's log:\n" + Files::Read(data / "Debug.log").value_or("(there is none)\n");
}

/// A first run logs in as `logIn` does, chooses the server that answers and enters the game. The game then starts
/// again, and the account that it remembers must log in by itself and reach the game, with no login refused and no new
/// registration. The account service answers names that differ from the one logged in with, as a real one may.
void ExpectToReachTheGameAgainAfterARestart(std::initializer_list<std::string_view> logIn) {
    const Files::TemporaryFolder data;
    const Options options{.engine{.dataFolder = data.Path(), .seed = 1}};
    // The first run is a process of its own, which the account service outlives.
    const support::AccountService accounts(AppKey());
    const auto openLogin = [&](Playtest& playtest, const support::GameServer& server) {
        support::ScriptedHost::Install().packaged["server.xml"] = ServerList(accounts.Port(), server.Port());
        Play(playtest, {"wait 2", "switch Login", "wait 3"});
    };
    // And has settled on a server, which would hide the list of servers if it came later.
    const auto isLoggedIn = [] {
        return game::PayBase::Instance().Param() && game::GameLogin::Instance().State() == game::ELoginState::None;
    };
    const auto entersTheGame = [](Playtest& playtest) {
        Play(playtest, {"click enterGameButton"});
        return AwaitPeers([&] { return playtest.Status()["state"] != Value("Login"); });
    };
    // Only this thread goes on in the child, which must therefore not ask the account service.
    const auto firstRun = [&] {
        Playtest playtest(options);
        support::GameServer server;
        server.Answer(LetIn);
        openLogin(playtest, server);
        Play(playtest, logIn);
        const auto stop = [&](int code, const char* why) {
            std::cerr << "The first run " << why << ".\n" << GameLogOf(data.Path()) << std::flush;
            std::_Exit(code);
        };
        if (!AwaitPeers(isLoggedIn))
            stop(1, "was not logged in");
        Play(playtest, {"click serverButton", "click Tab1", "click Server21"});
        if (!entersTheGame(playtest))
            stop(2, "did not enter the game");
        std::_Exit(0);
    };
    EXPECT_EXIT(firstRun(), testing::ExitedWithCode(0), "") << RequestsOf(accounts);
    ASSERT_EQ(accounts.Registrations(), 1) << RequestsOf(accounts);

    Playtest playtest(options);
    support::GameServer server;
    server.Answer(LetIn);
    openLogin(playtest, server);
    const auto whatHappened = [&] { return GameLogOf(data.Path()) + RequestsOf(accounts); };
    ASSERT_TRUE(AwaitPeers(isLoggedIn)) << whatHappened();
    // Every account of the service is offered a link to a platform once it has played.
    Play(playtest, {"wait 1", "click closeButton"});
    EXPECT_TRUE(entersTheGame(playtest)) << whatHappened();
    EXPECT_EQ(server.Requests().at(0).Body.AccLogin->AccessToken, "secret-1");
    EXPECT_EQ(accounts.RefusedLogins(), 0);
    EXPECT_EQ(accounts.Registrations(), 1);
    std::vector<engine::WebForm> logins;
    for (const support::WebServer::Request& request : accounts.Requests()) {
        if (request.path == "/u8server/vormi/register" || request.path == "/u8server/vormi/login")
            logins.push_back(request.Form());
    }
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[2], logins[0]) << "the restart logs in with the registered name and password";
}

TEST(IdleStates, AGuestIsLoggedInAgainAfterARestart) {
    ExpectToReachTheGameAgainAfterARestart({"click guestButton"});
}

TEST(IdleStates, AnAccountIsLoggedInAgainAfterARestart) {
    ExpectToReachTheGameAgainAfterARestart({"click registerButton", "click accountInput", "type robin",
                                            "click passwordInput", "type sherwood", "click submitButton"});
}

TEST(IdleStates, AVolumeIsStillThereAfterARestart) {
    const Files::TemporaryFolder data;
    const Options options{.engine{.dataFolder = data.Path(), .seed = 1}};
    const auto firstRun = [&] {
        Playtest playtest(options);
        Play(playtest, {"wait 2", "switch Setting", "wait 3", "click musicSlider"});
        std::_Exit(0);
    };
    EXPECT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    Playtest playtest(options);
    Play(playtest, {"wait 2", "switch Setting", "wait 3"});
    EXPECT_NEAR(GameObject::Find("musicSlider")->GetComponent<Slider>()->GetValue(), 0.5, 0.02);
}

} // namespace
} // namespace playtest
