/*
 * Plays whole logins against a local account service, a local game server and a scripted channel,
 * from reading the files to entering the game, binding a guest and paying. Calls on the login send
 * requests whose answers arrive while frames run, so tests wait for a state, an event or a log
 * text before they look at the results. What happened is read back from the requests the servers
 * received, the channel's record, the event logs and the saved config.xml. A later start is
 * imitated by entering the login state again, with config.xml carrying the accounts from one start
 * to the next.
 */
#include "engine/formats/Json.h"
#include "engine/host/kits/AnalyticsKits.h"
#include "engine/host/kits/ChannelKit.h"
#include "foundation/Deployment.h"
#include "net/NetEvent.h"
#include "net/NetSys.h"
#include "net/messages/CSProtoExtension.h"
#include "player/GamePlayer.h"
#include "services/login/LoginBase.h"
#include "services/login/LoginNotice.h"
#include "services/login/LoginSys.h"
#include "services/login/account/URLPost.h"
#include "services/login/channel/SDKCallback.h"
#include "support/LoginTest.h"

namespace game {
namespace {

using namespace testing;
using csproto::CSProtoExtension;
using engine::Value;
using support::AwaitPeers;
using support::EventLog;
using support::ScriptedHost;
using E = EEventType;
using S = ELoginState;

class LoginFlow : public support::LoginTest {
protected:
    // Runs after the base fixture is built and before the test body, so tests begin in the login
    // state but with the login not yet started.
    LoginFlow() { EnterLoginState(); }

    void LogInAsGuest() {
        StartLogin();
        login.LoginGuest();
        // A failed ASSERT leaves this helper only; the calling test goes on and fails at its next
        // expectation.
        ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    }

    /// `MainHome` leads straight on to the last level.
    static bool AwaitHome() {
        // Waits for the final state and then checks the one before it, since MainHome may be
        // passed too quickly to be seen by polling.
        return AwaitPeers([] { return GameRoot::CurState() == EGameStateType::Game; }) &&
               GameRoot::PreState() == EGameStateType::MainHome;
    }

    /// Presses the enter-game button, and returns what the game server was sent.
    csproto::CSReqAccountLogin EnterGame() {
        // Counts the earlier logins, so that at(before) picks the one caused by this call. If none
        // arrived, at() throws instead of returning an old login.
        const size_t before = GameServerLogins().size();
        // A test may enter the game more than once; the link of an earlier call is closed before
        // the next login.
        GameSystem::NetSys()->DisConnect(ENetConnectType::MainConnection);
        LoginBase::Instance().ConnetServer();
        EXPECT_TRUE(AwaitHome());
        return GameServerLogins().at(before);
    }

    std::vector<csproto::CSReqAccountLogin> GameServerLogins() const {
        std::vector<csproto::CSReqAccountLogin> logins;
        for (const CSMsgRequest& request : gameServer.Requests()) {
            if (request.Body.AccLogin)
                logins.push_back(*request.Body.AccLogin);
        }
        return logins;
    }

    /// As at the next start of the game: the login reads every file again, logs in by itself and settles on a server.
    void LogInAgainAsAtTheNextStart() {
        RunFrames(10);
        EnterLoginState();
        StartLogin();
        ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    }

    /// A guest that has played before is back, and is offered the binding.
    void ReturnAsGuest() {
        LogInAsGuest();
        // The flag marks the guest as having played. The second StartLogin() then logs the guest
        // in without a button press.
        login.SetEnterGameFlag(true);
        StartLogin();
        ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    }

    /// What the login reports after `action`, by the text that it logs.
    static void ExpectLogged(const std::string& text, const std::function<void()>& action) {
        // The log keeps growing during a test and texts repeat. Searching from its present end
        // ignores an equal line logged by an earlier step.
        const size_t before = Logged().size();
        action();
        EXPECT_TRUE(AwaitPeers([&] { return Logged().find(text, before) != std::string::npos; })) << text;
    }

    // Hands an answer to the event manager directly, without the network. TResponse is deduced
    // from the member pointer, so a caller may pass a braced list such as {.Result = 1}; the same
    // type also yields the protocol id.
    template <class TResponse>
    static void Receive(std::optional<TResponse> csproto::CSMsgResBody::*member, TResponse answer) {
        CSMsgResponse response;
        response.Body.*member = std::move(answer);
        GameSystem::EventMgr()->TriggerEvent(NetEvent(CSProtoExtension::GetProtocolID<TResponse>(), response));
    }

    std::string SavedXml() const { return Files::Read(DataFolder() / "config.xml").value_or(""); }
    // Parses the file anew and returns a copy of its first account. It throws if the file lists
    // none.
    AccountInfo SavedAccount() const { return *LoginConfig::Parse(SavedXml()).Accounts.AccountInfoList.at(0); }
    static const std::deque<std::string>& ChannelCalls() { return DesktopChannelRecord().Lines(); }
};

TEST_F(LoginFlow, AFirstRunReadsTheFilesAndShowsTheChoices) {
    // Created before the start, so that no event of the first frames is missed.
    const EventLog events{E::LoginVormi_Show, E::LoginSDKNoUI_Show};
    GameSystem::LoginSys()->StartLogin();
    std::vector<S> states;
    // The state is noted before the frame is run, so the first entry is what StartLogin() itself
    // set and the other eight follow one frame each.
    for (int frame = 0; frame < 9; ++frame, RunFrames())
        states.push_back(login.State());

    EXPECT_THAT(states, ElementsAre(S::InitSDK, S::GameConfigure, S::GameConfigureSuccess, S::ServerListDownLoading,
                                    S::ServerListDownLoadSuccess, S::AccountConfigure, S::AccountConfigureFirst,
                                    S::LoginStart, S::None));
    EXPECT_THAT(events.Keys(), ElementsAre(E::LoginVormi_Show));
    EXPECT_THAT(ChannelCalls(),
                ElementsAre(fmt::format(R"(setParam({{"U8Url":"http://127.0.0.1:{}/u8server/"}}))", service.Port())));
    RunFrames(5);
    // The first waiting line after the start of the login is also the last in the log, so the five
    // extra frames did not repeat it.
    EXPECT_EQ(Logged().find("等待中... ...", Logged().find("开始登录...")), Logged().rfind("等待中... ..."));
}

TEST_F(LoginFlow, AGuestRegistersChoosesAServerEntersAndIsLoggedInAtTheNextStart) {
    LogInAsGuest();
    // The first field of the first request is the name made up for the guest; the test needs it
    // because it differs from run to run.
    const std::string name = service.Requests().at(0).Form().at(0).second;
    EXPECT_THAT(name, MatchesRegex("GUEST_[0-9a-zA-Z]{6}"));
    // The extension holds '+', '&', '=', spaces and a non-ASCII character, which a form has to
    // escape. They must arrive unchanged.
    EXPECT_THAT(service.Requests().at(2).Form(),
                ElementsAre(Pair("appID", "6"), Pair("channelID", "1"),
                            Pair("extension", R"({"result": "0", "id": 1, "note": "a+b&c=好"})"), Key("sign")));

    // Zone 2 has no server 999, so the choice fails; the valid choice after it shows that the
    // failure can be recovered from.
    login.Server(2, 999);
    EXPECT_EQ(login.State(), S::ServerConfigureFailed);
    login.Server(2, 201);
    const csproto::CSReqAccountLogin sent = EnterGame();
    EXPECT_THAT((std::vector<std::string>{sent.U8ID, sent.U8Name, sent.AccessToken, sent.ClientVersion}),
                ElementsAre("1001", name + ".vormi", "secret-1", "1.0.1"));
    EXPECT_EQ(sent.ProtocolVersion, 10000u);
    EXPECT_EQ(sent.ReConnection, 1);
    EXPECT_EQ(GamePlayer::Instance().PlayerInfo()->Name, "Robin");
    EXPECT_THAT(DesktopAnalyticsRecord().Lines(), Contains(ContainsRegex("ReportAccount.77, .*Robin.*Gull Beach")));
    const std::string shown = support::AccountService::SdkUserId(1);
    // The account is saved under the id that the service answered, while the generated name stays
    // as its login name. The next start needs that second name to log in.
    EXPECT_THAT(SavedAccount(), FieldsAre(shown, Deployment::Get().guestPassword, 2, 201, true, "None", true, name));

    const EventLog events{E::LoginVormi_Show, E::LoginBind_Show, E::ServerList_Update_ServerChanged,
                          E::Account_Update_AccountChanged, E::Login_Update_AccountChanged};
    LogInAgainAsAtTheNextStart();
    EXPECT_THAT(events.Keys(), ElementsAre(E::Account_Update_AccountChanged, E::Login_Update_AccountChanged,
                                           E::ServerList_Update_ServerChanged, E::Login_Update_AccountChanged,
                                           E::LoginBind_Show, E::ServerList_Update_ServerChanged));
    EXPECT_EQ(*events.Events().at(0)->Param1<std::string>(), name) << "the form holds the name to log in with";
    EXPECT_EQ(*events.Events().at(1)->Param1<std::string>(), shown);
    // The last list update names server 201, so the choice made before the restart was read back
    // from the file.
    EXPECT_EQ(events.Events().back()->Param1<game::GameServer>()->Id, 201);
    EXPECT_EQ(EnterGame().U8ID, "1001");

    // The guest button finds the same guest.
    EnterLoginState();
    login.LoginGuest();
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    EXPECT_EQ(EnterGame().U8ID, "1001");
    // Three logins used one registration and none was refused, so the same guest was found each
    // time.
    EXPECT_EQ(service.RefusedLogins(), 0);
    EXPECT_EQ(service.Registrations(), 1);
    EXPECT_THAT(LoginConfig::Parse(SavedXml()).Accounts.AccountInfoList, SizeIs(1));
}

TEST_F(LoginFlow, AnAccountLoggedInAgainIsRememberedOnceAndLoggedInAtTheNextStart) {
    StartLogin();
    // The order of registration fixes the ids: alice becomes user 1 and bob user 2.
    for (const char* name : {"alice", "bob"}) {
        login.Register(name, "secret-word");
        ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
        RunFrames();
    }
    login.Logout();
    login.Login("alice", "secret-word");
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    EXPECT_EQ(EnterGame().U8ID, "1001");
    const auto listed = [&] { return LoginConfig::Parse(SavedXml()).Accounts; };
    // Matches a saved account by the service's id and the name typed. The wildcard leaves open
    // whether the account has entered the game.
    const auto is = [](int n, const char* name) {
        return Pointee(FieldsAre(support::AccountService::SdkUserId(n), "secret-word", 1, 101, false, "None", _, name));
    };
    // Logging in as alice again neither adds an entry nor moves hers; it is LastAccount that
    // changes.
    EXPECT_THAT(listed().AccountInfoList, ElementsAre(is(1, "alice"), is(2, "bob")));
    EXPECT_EQ(listed().LastAccount, support::AccountService::SdkUserId(1));

    const size_t before = service.Requests().size();
    LogInAgainAsAtTheNextStart();
    EXPECT_EQ(EnterGame().U8ID, "1001");
    // The first request after the restart must carry "alice", the name typed, and not the id under
    // which the account is stored.
    EXPECT_THAT(service.Requests().at(before).Form(), Contains(Pair("userName", "alice")));
    EXPECT_EQ(service.RefusedLogins(), 0);
    EXPECT_EQ(service.Registrations(), 2);
    EXPECT_THAT(listed().AccountInfoList, ElementsAre(is(1, "alice"), is(2, "bob")));
}

TEST_F(LoginFlow, TheTypedPasswordIsSentAndRememberedOnlyOnceAccepted) {
    StartLogin();
    login.Register("ann", "secret-old");
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    EXPECT_THAT(SavedAccount(),
                FieldsAre(support::AccountService::SdkUserId(1), "secret-old", 1, 101, false, "None", false, "ann"));

    const EventLog form{E::Account_Update_AccountChanged};
    // The form is given the rejected password back, but the explicit save that follows must still
    // write the old one.
    login.Login("ann", "secret-guess");
    ASSERT_TRUE(AwaitLoginState(S::LoginFailed));
    EXPECT_EQ(*form.Events().back()->Param2<std::string>(), "secret-guess");
    login.SaveAccount();
    EXPECT_EQ(SavedAccount().Password, "secret-old");

    // The scripted answer accepts user 1 whatever the password, as if it had been changed at the
    // service. With the login accepted, the new password replaces the saved one.
    service.Script("vormi/login", {R"({"result":0,"id":1})"});
    login.Login("ann", "secret-new");
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    EXPECT_EQ(SavedAccount().Password, "secret-new");
}

TEST_F(LoginFlow, AGuestWhoseKeyIsLostIsAskedAndGetsBackIn) {
    LogInAsGuest();
    login.SetEnterGameFlag(true);
    // Without its key the saved password cannot be read, so the start shows the login form instead
    // of logging in by itself, even though the flag is set.
    std::filesystem::remove_all(DataFolder() / "keystore");
    const EventLog events{E::LoginVormi_Show};
    StartLogin();
    EXPECT_EQ(events.Keys().size(), 1u);

    login.LoginGuest();
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    // The same id as before shows that the guest button reopened the old account and did not make
    // a new one.
    EXPECT_EQ(EnterGame().U8ID, "1001");
}

TEST_F(LoginFlow, TheGuestButtonOpensNoAccountWhoseNameWasOnlyTyped) {
    // An existing account that has the shared guest password but did not log in on this device.
    // Were the guest button to trust a typed name, it would open this account.
    service.AddAccount("GUEST_victim", Deployment::Get().guestPassword);
    StartLogin();
    login.Register("ann", "secret-word");
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    service.Script("vormi/register", {R"({"result":2})"});

    // The two names differ on purpose: the first was logged in here but is no guest, the second
    // looks like a guest but was merely typed.
    for (const char* name : {"ann", "GUEST_victim"}) {
        SCOPED_TRACE(name);
        login.Login(name, "secret-guess");
        ASSERT_TRUE(AwaitLoginState(S::LoginFailed));
        for (int press = 0; press < 2; ++press) {
            login.LoginGuest();
            ASSERT_EQ(login.State(), S::LoginFailed);
        }
    }
}

TEST_F(LoginFlow, AnotherWayInLeavesTheRememberedAccountAsItIs) {
    LogInAsGuest();
    const std::string guest = SavedAccount().UserName;
    AcceptPlatformLogins("Ann");
    for (const LoginDelegate& logIn : std::vector<LoginDelegate>{[&] { login.Register("bob", "secret-word"); },
                                                                 [&] { login.LoginCustom(LoginPlatform::WeChat); }}) {
        // The failed attempt puts the guest's name and a wrong password into the form. The login
        // that follows another way must not carry either into the guest's saved entry.
        login.Login(guest, "secret-guess");
        ASSERT_TRUE(AwaitLoginState(S::LoginFailed));
        logIn();
        ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
        login.SaveAccount();
        EXPECT_THAT(SavedAccount(), FieldsAre(guest, Deployment::Get().guestPassword, _, _, true, "None", _, _));
    }
    // An account that came through a platform has no password to remember.
    EXPECT_THAT(SavedXml(), HasSubstr(R"(<Account UserName="Ann" Password="")"));
}

TEST_F(LoginFlow, ReportsWhatTheServiceRefuses) {
    struct Case {
        const char* endpoint;
        support::WebServer::Reply reply;
        const char* logged;
        // Most cases are answers that were read and refused, hence the default. An answer that
        // fails as HTTP, by size or status, leaves S::None instead.
        S state = S::LoginFailed;
    };
    // Well-formed JSON of a little over 2 MiB, so its length is what gets it refused, the limit
    // being 1048576 bytes.
    const std::string huge = R"({"result":0,"x":")" + std::string(2 << 20, 'x') + "\"}";
    service.AddAccount("ann", "secret-word");
    StartLogin();
    // The token answers go from a refusal through the wrong type and missing fields to text that
    // is cut off. Among the login answers, 100,000 open brackets must end as an ordinary failure,
    // and a good body with status 500 must not count as success.
    for (const Case& each : std::vector<Case>{
             {"user/getToken", {R"({"state":0})"}, "vormi u8 Token 验证失败"},
             {"user/getToken", {R"({"state":1,"data":[]})"}, "vormi u8 Token 验证失败"},
             {"user/getToken", {R"({"state":1,"data":{"token":"secret-t"}})"}, "vormi u8 Token 验证失败"},
             {"user/getToken", {R"({"state":1,"data":{"token":"secret-cut)"}, "vormi u8 Token 验证失败"},
             {"vormi/login", {R"({"result":2})"}, "vormi 登录异常"},
             {"vormi/login", {"<html>"}, "vormi 登录验证失败"},
             {"vormi/login", {huge}, "[Request]HTTP Errors:The answer is longer than 1048576 bytes\n", S::None},
             {"vormi/login", {std::string(100'000, '[')}, "vormi 登录验证失败"},
             {"vormi/login", {R"({"result":0})", 500}, "[Request]HTTP Errors:", S::None}}) {
        SCOPED_TRACE(each.reply.body.substr(0, 50));
        service.Script(each.endpoint, each.reply);
        ExpectLogged(each.logged, [&] { login.Login("ann", "secret-word"); });
        EXPECT_EQ(login.State(), each.state);
    }

    // This name is taken, so the service's reason is added to the message. The "null" answer below
    // gives no reason, and the line ends after the plain failure.
    ExpectLogged("vormi 注册失败 用户已存在\n", [&] { login.Register("ann", "secret-other"); });
    service.Script("vormi/register", {"null"});
    ExpectLogged("vormi 注册失败\n", [&] { login.Register("bob", "secret-other"); });
    // No attempt succeeded, so no account may have been written.
    EXPECT_EQ(SavedXml(), "");
}

TEST_F(LoginFlow, RefusesAnAccountNameWithANulAndTellsThePlayer) {
    service.AddAccount("ann", "secret-word");
    StartLogin();
    service.Script("user/getToken", {R"({"state":1,"data":{"userID":1001,"token":"secret-1","username":"ann.vormi",)"
                                     R"("sdkUserID":"sdk\u0000ann"}})"});
    const EventLog popups{E::ShowPopout};
    ExpectLogged(LoginConsts::kNameNotKept, [&] { login.Login("ann", "secret-word"); });
    EXPECT_EQ(login.State(), S::LoginFailed);
    login.SaveAccount();
    for (const SharedAccount& account : LoginConfig::Parse(SavedXml()).Accounts.AccountInfoList)
        EXPECT_EQ(account->UserName, "ann") << "only the name typed is remembered, and no cut one";

    // The player gets one popup, with the same text that was logged.
    ASSERT_EQ(popups.Events().size(), 1u);
    EXPECT_EQ(popups.Events()[0]->As<ShowTipsArgs>().m_tipsContent, LoginConsts::kNameNotKept);
}

TEST_F(LoginFlow, OnlyARequestWithTwoCallbacksHearsOfItsFailure) {
    service.Script("echo", {"fine"});
    const std::string base = Format("http://127.0.0.1:{0}/u8server/", service.Port());
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    // With a single callback the failure goes to the log alone. Waiting for that line first means
    // that a wrong call of hear would show up in the count below.
    ExpectLogged("[Request]HTTP Errors:", [&] { URLPost::Instance().Post(base + "none", hear); });
    // The success callback is null and the second one hears of the failure.
    URLPost::Instance().HandleReq(base + "none", {}, nullptr, hear);
    URLPost::Instance().Post(base + "echo", std::map<std::string, std::string>{{"a", "1"}}, hear);
    // The callbacks refer to heard, so both answers must be in before the test ends. Their order
    // is not fixed, hence the unordered match.
    ASSERT_TRUE(AwaitPeers([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, UnorderedElementsAre("HTTP status 404", "fine"));
    // A request without form fields goes out as GET.
    EXPECT_EQ(service.Requests().front().method, "GET");
    EXPECT_THAT(service.Requests(), Contains(Field(&support::WebServer::Request::body, "a=1")));
}

TEST_F(LoginFlow, ABoundGuestPlaysOnAsTheGuestAndComesBackThroughThePlatform) {
    ReturnAsGuest();
    AcceptPlatformLogins("Ann");
    login.LoginCustomBind(LoginPlatform::WeChat);
    // The binding was begun by the call above and is answered while frames run. The empty action
    // merely marks where the search in the log starts.
    ExpectLogged("vormi 游客绑定第三方成功", [] {});
    EXPECT_THAT(service.Requests().back().Form(), ElementsAre(Pair("oldUserID", "1001"), Pair("newUserID", "2001")));
    EXPECT_EQ(SavedAccount().UserName, "Ann");
    EXPECT_EQ(SavedAccount().LoginPlatform, "WeChat");
    // The state may follow the logged line by some frames, so it needs a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return login.State() == S::BindSuccess; }));
    // The file already names the platform account, but this session keeps the guest's token until
    // the next start.
    EXPECT_EQ(EnterGame().AccessToken, "secret-1");

    const size_t requests = service.Requests().size();
    LogInAgainAsAtTheNextStart();
    // The next start logs in through the channel, so the token is the channel's and the account
    // service gets no further request.
    EXPECT_EQ(EnterGame().AccessToken, "secret-channel");
    EXPECT_EQ(service.Requests().size(), requests) << "it is not bound again";
}

TEST_F(LoginFlow, ARefusedBindingLeavesTheGuestInTheFile) {
    ReturnAsGuest();
    AcceptPlatformLogins("Ann");
    // Pairs a refusal code with the event that must come last: after 5 and 3 the binding is
    // offered again, after 8 the offer is withdrawn.
    for (const auto& [result, offer] :
         {std::pair{5, E::LoginBind_Show}, {8, E::LoginBind_Hide}, {3, E::LoginBind_Show}}) {
        SCOPED_TRACE(result);
        const EventLog events{E::LoginBind_Show, E::LoginBind_Hide};
        service.Script("/user/bindGuest", {fmt::format(R"({{"result":{}}})", result)});
        login.LoginCustomBind(LoginPlatform::FaceBook);
        // Two events belong to one attempt, and the last tells what became of the offer.
        ASSERT_TRUE(AwaitPeers([&] { return events.Keys().size() == 2; }));
        EXPECT_EQ(events.Keys().back(), offer);
        login.SetEnterGameFlag(true);
        EXPECT_THAT(SavedAccount().NameToLogIn(), StartsWith("GUEST_"));
    }
    // Two of the three refusals make the channel forget its token.
    EXPECT_THAT(ChannelCalls(), Contains("clearSdkToken()").Times(2));
    EXPECT_EQ(EnterGame().U8ID, "1001");
}

TEST_F(LoginFlow, TellsOfAnAccountThatIsBoundAndBindsAgainAfterAnUnbinding) {
    ReturnAsGuest();
    const EventLog tips{E::LoginBind_Tips};
    // Result 1 must stay silent, while 0 brings the tip; testing them in this order shows that the
    // one tip belongs to the second answer.
    Receive(&csproto::CSMsgResBody::ResBindAccount, {.Result = 1});
    EXPECT_THAT(tips.Keys(), IsEmpty());
    Receive(&csproto::CSMsgResBody::ResBindAccount, {.Result = 0});
    EXPECT_EQ(tips.Keys().size(), 1u);

    // The earlier platform login can be used again, so the binding completes without a new one.
    login.UnBindUserSucceeded();
    EXPECT_TRUE(AwaitLoginState(S::BindSuccess));
}

TEST_F(LoginFlow, TheDesktopChannelFailsAndDoesNotColourTheNextLogin) {
    StartLogin();
    login.LoginCustom(LoginPlatform::WeChat);
    RunFrames();
    EXPECT_EQ(login.State(), S::LoginFailed);
    EXPECT_EQ(ChannelCalls().back(), "loginCustom(WeChat)");

    service.AddAccount("ann", "secret-word");
    login.Login("ann", "secret-word");
    ASSERT_TRUE(AwaitLoginState(S::ServerConfigureSuccess));
    // The platform of the failed attempt must not stick to the account that logs in next with a
    // name and password.
    EXPECT_EQ(SavedAccount().LoginPlatform, "None");
}

TEST_F(LoginFlow, ReadsTheChannelsLoginMessage) {
    SetSdkConfig("sdkUI", 2);
    // The scripted login does nothing, so the outcome depends on the messages that the test hands
    // in below.
    host.channel["login"] = [](const std::string&) { return Value(); };
    const EventLog screens{E::LoginSDKNoUI_Show, E::LoginNotice_Show};
    LoginNotice::Instance().Version = "spring";
    StartLogin();
    // Lacks its opening brace, so that a case can put further fields in front. Used alone, as in
    // the last case, it is invalid JSON.
    const std::string ids = R"("userID":5,"sdkUserID":"s","username":"u","sdkUsername":"","token":"secret-c"})";
    // A missing isSuc counts as success, and both 2 and "true" count as true, but "perhaps" is no
    // boolean and fails the message. An absent name or channel id fails it too.
    for (const auto& [text, state] : std::vector<std::pair<std::string, S>>{
             {"{" + ids, S::LoginSuccess},
             {R"({"isSuc":false,)" + ids, S::LoginFailed},
             {R"({"isSuc":2,"isSwitchAccount":"true",)" + ids, S::SwitchAccountSuccess},
             {R"({"isSuc":"perhaps",)" + ids, S::LoginFailed},
             {R"({"isSuc":"true","isSwitchAccount":0,)" + ids, S::LoginSuccess},
             {R"({"userID":5,"token":"secret-c"})", S::LoginFailed},
             {ids, S::LoginFailed}}) {
        SCOPED_TRACE(text);
        SDKCallback::InitCallback().OnHostMessage("OnLoginSuc", text);
        EXPECT_EQ(login.State(), state);
    }
    login.SaveAccount();
    EXPECT_EQ(SavedAccount().UserName, "Vormi") << "an account without a name takes the channel's";
    EXPECT_THAT(screens.Keys(), ElementsAre(E::LoginSDKNoUI_Show, E::LoginNotice_Show));
    // InitCallback() was called in every round, yet one object exists: later calls reuse the
    // first.
    EXPECT_EQ(FindObjectsOfType<SDKCallback>().size(), 1u);
}

TEST_F(LoginFlow, PassesTheOtherCallsAndMessagesOn) {
    GameSystem::LoginSys()->StartLogin();
    // Both messages arrive before a frame has run, when the files are not read yet.
    ScriptedHost::SendFromChannel("OnLogout");
    ScriptedHost::SendFromChannel("OnRegister", R"({"user":{"Password":"secret-word"}})");
    ASSERT_TRUE(RunUntil([&] { return login.State() == S::None; }));
    ASSERT_FALSE(login.GetZones().empty()) << "a message that comes too early does not stop the start";

    // Removes the calls of the start, so that the list below begins with the logout.
    DesktopChannelRecord().Clear();
    login.Logout();
    EXPECT_FALSE(login.Exit());
    host.channel["isSupportLogout"] = [](const std::string&) { return Value(true); };
    // A channel call that throws is logged, and Exit() answers false just as it does on a channel
    // that lacks the method.
    host.channel["isSupportExit"] = [](const std::string&) -> Value { throw std::runtime_error("no such method"); };
    login.SwitchLogin();
    EXPECT_FALSE(login.Exit());
    // Texts that were not set go out as null and numbers as 0. RoleLevelUpTime is set here but
    // does not appear in what is sent.
    login.SubmitGameData({.RoleID = "r", .RoleLevel = "9", .MoneyNum = 5, .RoleLevelUpTime = "never"});
    EXPECT_THAT(ChannelCalls(),
                ElementsAre("logout()", "switchLogin()",
                            R"(submitExtraData({"dataType":0,"roleID":"r","roleName":null,"roleLevel":"9",)"
                            R"("serverID":0,"serverName":null,"moneyNum":5,"roleCreateTime":null}))"));
    EXPECT_THAT(Logged(), ContainsRegex("SDKCall<T> .*no such method"));

    // The unreadable message comes first, while the built-in address still stands, and must leave
    // it in place. The valid one then replaces it.
    for (const auto& [message, opened] : {std::pair{"nonsense", "http://127.0.0.1:8080/store"},
                                          {R"({"appStoreURL":"https://store.test/"})", "https://store.test/"}}) {
        SDKCallback::InitCallback().OnHostMessage("SettingAppStoreURL", message);
        login.OpenURL();
        EXPECT_EQ(host.openedUrl, opened);
    }
}

TEST_F(LoginFlow, RetriesTheServerListAndSaysSoEveryTenSeconds) {
    // Takes the packaged list away, so that it cannot be read, and keeps its text for the web
    // server below.
    const std::optional<std::string> list = std::exchange(host.packaged["server.xml"], std::nullopt);
    const EventLog events{E::Net_Connecting};
    GameSystem::LoginSys()->StartLogin();
    // One event has come by 9 seconds and the second by 11, so the interval of ten seconds is
    // caught from both sides.
    RunSeconds(9);
    EXPECT_EQ(events.Keys().size(), 1u);
    RunSeconds(2);
    EXPECT_EQ(events.Keys().size(), 2u);

    // Declared before the server, whose handler refers to it, and therefore destroyed after it.
    std::atomic<int> downloads = 0;
    const support::WebServer web([&](const auto&) {
        // The first is longer than the list's reader would take.
        return ++downloads == 1 ? support::WebServer::Reply{std::string((4 << 20) + 1, ' ')}
                                : support::WebServer::Reply{*list, downloads < 3 ? 503 : 200};
    });
    SetSdkConfig("server_url", web.Url());
    login.OnLoginStarted();
    ASSERT_TRUE(AwaitLoginState(S::LoginStart));
    EXPECT_EQ(downloads, 3);
    EXPECT_THAT(Logged(), HasSubstr("Get Contents HTTP Errors: The answer is longer than 4194304 bytes\n"));
}

TEST_F(LoginFlow, AnOutdatedBuildGetsTheNoticeAndAnOfflineOneGoesStraightHome) {
    SetSdkConfig("login_type", 0);
    // The replacement text takes the place of the server's Name attribute and gives the entry its
    // pay type and notice.
    EditServerList("Name=\"Maple Street\"", R"(PayType="4" NoticeTitle="Update" Notice="Please" NoticeButton="Go")");
    SetSdkConfig("clientID", 2);
    const EventLog events{E::LoginNotice_Show};
    LogInAsGuest();
    const auto& notice = events.Events().at(0)->As<ShowNoticeEvent>();
    // Joining the three texts checks title, content and button in one comparison.
    EXPECT_EQ(notice.m_title + notice.m_content + notice.m_upgradeBtnText, "UpdatePleaseGo");
    EXPECT_EQ(ChannelCalls().front(), "setParam({})");
    EXPECT_EQ(login.PayType(), 4);
    // Gives a wrong change of state time to happen before the test asserts that the login screen
    // is still there.
    RunFrames(10);
    EXPECT_EQ(GameRoot::CurState(), EGameStateType::Login);

    SetSdkConfig("clientID", 1);
    StartLogin();
    EXPECT_TRUE(AwaitHome());
    // Home was reached without a link to the game server.
    EXPECT_EQ(gameServer.LinkCount(), 0);
}

TEST_F(LoginFlow, StaysOnTheLoginScreenForARefusalABadPortAndLateAnswers) {
    // The pattern includes the quotes around the address and port, so the edit affects this one
    // server. 70000 lies above 65535, the highest port number.
    EditServerList(Format("Market Square\" Address=\"127.0.0.1\" Port=\"{0}", gameServer.Port()),
                   "Market Square\" Address=\"127.0.0.1\" Port=\"70000");
    LogInAsGuest();
    login.Server(1, 102);
    ExpectLogged("\"70000\" is no port", [] { LoginBase::Instance().ConnetServer(); });
    // An answer without a player is treated as a refusal.
    ExpectLogged("refused the login", [] { Receive(&csproto::CSMsgResBody::AccLogin, {}); });

    login.Logout();
    csproto::CSResAccountLogin late;
    // With a player this answer would be a success. It comes after the logout, so it has to be
    // dropped instead of entering the game.
    late.Player.emplace();
    ExpectLogged("nobody is logged in", [&] { Receive(&csproto::CSMsgResBody::AccLogin, late); });
    ExpectLogged("nobody is logged in", [] { LoginBase::Instance().ConnectCallBack(ConnectionStatus::ReConnSuccess); });
    ExpectLogged("登陆数据为空", [] { Receive(&csproto::CSMsgResBody::Pay, {}); });
    ExpectLogged("帐号信息错误", [] { LoginBase::Instance().ConnetServer(); });
    RunFrames(10);
    EXPECT_EQ(GameRoot::CurState(), EGameStateType::Login);
    EXPECT_FALSE(GamePlayer::Instance().PlayerInfo());
    EXPECT_EQ(gameServer.LinkCount(), 0);
}

TEST_F(LoginFlow, APaymentGoesFromTheRequestToTheChannelsAnswer) {
    LogInAsGuest();
    EnterGame();
    // Returning nullopt leaves requests other than payments to the server's usual answers.
    gameServer.Answer([](const CSMsgRequest& request) -> std::optional<csproto::CSMsgResBody> {
        if (!request.Body.Pay)
            return std::nullopt;
        const int product = std::stoi(request.Body.Pay->ProductID);
        csproto::CSMsgResBody answer;
        // Product 404 is refused outright, and 500 is accepted but comes without order details.
        // Both must end in the same message. Any other number gets a complete order.
        answer.Pay.emplace().Result = product == 404 ? 0 : 1;
        if (product != 500) {
            csproto::CSPayInfo& order = answer.Pay->Detail.emplace();
            order.OrderID = "order-9";
            order.Extension = "x";
            order.ProductID = product;
        }
        return answer;
    });
    const auto buy = [](const char* product) {
        // Returns the purchase as an action for later, so that ExpectLogged() can note the end of
        // the log before the request is sent.
        return [product] {
            csproto::CSMsgReqBody body;
            // Construct() creates the Pay part of the body and returns its protocol id, so it has
            // to run before ProductID is set.
            const int id = CSProtoExtension::Construct<csproto::CSReqPay>(body);
            body.Pay->ProductID = product;
            GameSystem::NetSys()->SendMsg(body, id, 0);
        };
    };

    DesktopChannelRecord().Clear();
    ExpectLogged("PayFailed msg = 商品ID不存在", buy("404"));
    ExpectLogged("PayFailed msg = 商品ID不存在", buy("500"));
    // The order is complete, so the payment gets as far as the channel and fails there. That is
    // why one pay call is recorded for three purchases.
    ExpectLogged("PayFailed msg = This device has no channel", buy("7"));
    EXPECT_EQ(login.State(), S::PayFailed);
    EXPECT_THAT(ChannelCalls(),
                ElementsAre(R"(pay({"productId":"7","productName":"aaa","productDesc":"aaa xxx","currency":null,)"
                            R"("price":6,"buyNum":1,"coinNum":0,"serverId":"","serverName":"","roleId":"",)"
                            R"("roleName":"","roleLevel":1,"vip":"","orderID":"order-9","extension":"x"}))"));

    // The comma operator sends the success message first and then returns an empty value as the
    // result of the call.
    host.channel["pay"] = [](const std::string&) { return ScriptedHost::SendFromChannel("OnPaySuc"), Value(); };
    ExpectLogged("PaySuccess!", buy("7"));
    EXPECT_EQ(login.State(), S::PaySuccess);
}

} // namespace
} // namespace game
