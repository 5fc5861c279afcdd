/*
 * Sets the game up to log in against two loopback servers and a scripted platform channel. The
 * constructor redirects the server list before a test starts the game; the test may then change
 * settings, enter the login state, start the login and wait for a state. Edited files go into the
 * host's `packaged` map and are read back through the host, so successive edits add up.
 */
#include "support/LoginTest.h"

#include "engine/formats/Json.h"
#include "foundation/Deployment.h"
#include "foundation/files/FileEx.h"
#include "foundation/logging/Debugger.h"
#include "services/login/LoginSys.h"

namespace support {

using namespace game;

namespace {

const std::string& AppKey() {
    return Deployment::Get().appKeys.at("ZK");
}

std::string Packaged(const std::string& path) {
    return FileEx::ReadToEnd(*Host::Current().OpenPackagedAsset(path));
}

std::optional<csproto::CSMsgResBody> LetIn(const CSMsgRequest& request) {
    if (!request.Body.AccLogin)
        return std::nullopt;
    csproto::CSMsgResBody answer;
    csproto::CSGamePlayer& player = answer.AccLogin.emplace().Player.emplace();
    player.ID = "77";
    player.Name = "Robin";
    return answer;
}

} // namespace

LoginTest::LoginTest() : service(AppKey()) {
    Debugger::logSwitch = true;
    gameServer.Answer(LetIn);
    // The quotes belong to the searched text, so only a whole quoted value matches: "8080" does,
    // "18080" does not.
    EditServerList("\"8080\"", Format("\"{0}\"", service.Port()));
    for (const char* port : {"\"9101\"", "\"9102\"", "\"9201\""})
        EditServerList(port, Format("\"{0}\"", gameServer.Port()));
}

LoginTest::~LoginTest() {
    // Runs after the test's body, so whatever the test logged is searched. The prefix also catches
    // the token "secret-channel" that AcceptPlatformLogins sends.
    for (const std::string& secret : {std::string("secret-"), AppKey(), Deployment::Get().guestPassword})
        EXPECT_EQ(Logged().find(secret), std::string::npos) << secret << " is in the log";
}

void LoginTest::SetSdkConfig(std::string_view key, Value value) {
    Value settings = ParseJson(Packaged("sdkconfig.txt"));
    // The old entry goes first in either case, so a null value leaves the key absent.
    settings.Take(key);
    if (!value.IsNull())
        settings.Set(key, std::move(value));
    host.packaged["sdkconfig.txt"] = ToJson(settings);
}

void LoginTest::EditServerList(std::string_view text, std::string_view replacement) {
    std::string xml = Packaged("server.xml");
    EXPECT_NE(xml.find(text), std::string::npos) << text;
    // The search goes on behind the inserted text, so a replacement that contains `text` is not
    // replaced again.
    for (size_t at = 0; (at = xml.find(text, at)) != std::string::npos; at += replacement.size())
        xml.replace(at, text.size(), replacement);
    host.packaged["server.xml"] = xml;
}

void LoginTest::AcceptPlatformLogins(const std::string& name) {
    // The name is captured by value because the handler outlives this call. The login's result
    // comes as a separate message, not as the return value.
    host.channel["loginCustom"] = [name](const std::string&) {
        ScriptedHost::SendFromChannel("OnLoginSuc", ToJson(Value::Map({{"userID", 2001},
                                                                       {"sdkUserID", "wx1"},
                                                                       {"username", "wx1.channel"},
                                                                       {"sdkUsername", name},
                                                                       {"token", "secret-channel"}})));
        return Value();
    };
}

void LoginTest::EnterLoginState() {
    if (!GameRoot::IsInitialed())
        StartGame();
    FinishSceneChange();
    GameRoot::SwitchToState(EGameStateType::Login);
    EXPECT_TRUE(RunUntil([] { return GameRoot::CurState() == EGameStateType::Login; }));
}

void LoginTest::StartLogin() {
    GameSystem::LoginSys()->StartLogin();
    EXPECT_TRUE(RunUntil([] { return GameLogin::Instance().State() == ELoginState::None; }));
}

bool LoginTest::AwaitLoginState(ELoginState state) {
    return AwaitPeers([state] { return GameLogin::Instance().State() == state; });
}

} // namespace support
