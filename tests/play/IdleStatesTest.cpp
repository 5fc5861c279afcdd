#include "engine/ui/controls/Slider.h"
#include "foundation/Deployment.h"
#include "net/Network.h"
#include "playtest/Playtest.h"
#include "playtest/VisibleUi.h"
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
        ASSERT_TRUE(playtest.Execute(line)["ok"].AsBool()) << line;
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
    EXPECT_TRUE(Shows("robin"));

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

TEST(IdleStates, AGuestIsLoggedInAgainAfterARestart) {
    const Files::TemporaryFolder data;
    const Options options{.engine{.dataFolder = data.Path(), .seed = 1}};
    std::optional<support::AccountService> accounts;
    const auto openLogin = [&](Playtest& playtest) {
        accounts.emplace(game::Deployment::Get().appKeys.at("ZK"));
        accounts->Script("vormi/login", {R"({"result":0,"id":1})"});
        accounts->Script("user/getToken",
                         {R"({"state":1,"data":{"userID":1,"token":"t","username":"u","sdkUserID":"GUEST_back"}})"});
        support::ScriptedHost::Install().packaged["server.xml"] = ServerList(accounts->Port(), 1);
        Play(playtest, {"wait 2", "switch Login", "wait 3"});
    };
    const auto isLoggedIn = [] { return game::PayBase::Instance().Param() != nullptr; };
    const auto firstRun = [&] {
        Playtest playtest(options);
        openLogin(playtest);
        Play(playtest, {"click guestButton"});
        std::_Exit(AwaitPeers(isLoggedIn) ? 0 : 1);
    };
    EXPECT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    Playtest playtest(options);
    openLogin(playtest);
    ASSERT_TRUE(AwaitPeers(isLoggedIn));
    EXPECT_THAT(
        accounts->Requests().front().Form(),
        testing::ElementsAre(testing::Pair("userName", "GUEST_back"),
                             testing::Pair("password", game::Network::MD5Hash(game::Deployment::Get().guestPassword))));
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
