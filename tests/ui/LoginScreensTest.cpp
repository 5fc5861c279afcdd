#include "engine/assets/Resources.h"
#include "engine/host/kits/ChannelKit.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EventRecords.h"
#include "playtest/VisibleUi.h"
#include "services/login/LoginSys.h"
#include "support/LoginTest.h"
#include "ui/text/VormiTextLocalization.h"

namespace game {
namespace {

using playtest::ReachableButtons;
using playtest::VisibleTexts;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsSupersetOf, testing::Not;

class LoginScreens : public support::LoginTest {
protected:
    LoginScreens() {
        // Fixed before the scene opens, because the tests look for English texts and one of them
        // drags at fixed points of a 540 by 960 screen.
        setenv("LANG", "en_US.UTF-8", 1);
        Screen::SetSize(540, 960);
    }

    static void Open() {
        EnterLoginState();
        GameSystem::LoginSys()->LoadScene();
        RunSeconds(4);
    }
    static void Press(std::string_view name) {
        const std::optional<Vec2> point = playtest::PointToTap(name);
        // A failed ASSERT leaves only this helper, not the test that called it. It also keeps the
        // empty point from being read below.
        ASSERT_TRUE(point) << name << " cannot be reached";
        InputFeed::Press(*point);
        InputFeed::Release();
        RunSeconds(0.5);
    }
    static void Type(std::string_view field, std::string_view text) {
        // Pressing the field gives it the focus, without which the text would have nowhere to go.
        Press(field);
        InputFeed::Text(text);
        RunFrames();
    }
    static void Raise(const IEvent& event) {
        GameSystem::EventMgr()->TriggerEvent(event);
        RunSeconds(0.5);
    }
    static void AwaitButton(std::string_view name) {
        // The condition becomes true only after another side has answered. The half second that
        // follows lets the screen settle before the next press.
        ASSERT_TRUE(support::AwaitPeers([&] { return playtest::PointToTap(name).has_value(); })) << name;
        RunSeconds(0.5);
    }
};

TEST_F(LoginScreens, AnAccountNeedsBothFieldsAndLoggingOutLeadsBackToTheChoices) {
    service.AddAccount("robin", "secret-word");
    Open();
    Press("accountButton");
    Press("submitButton");
    // The first submit lacked both fields and the next one lacks only the password, so the log
    // must hold a message for each. The empty list of requests shows that neither try reached the
    // service.
    Type("accountInput", "robin");
    Press("submitButton");
    EXPECT_THAT(Logged(), HasSubstr("[UIAccount] 帐号为空! "));
    EXPECT_THAT(Logged(), HasSubstr("[UIAccount] 密码为空! "));
    EXPECT_THAT(service.Requests(), testing::IsEmpty());

    Type("passwordInput", "secret-word");
    // The password must not appear on the screen as typed.
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("secret"))));
    Press("submitButton");
    AwaitButton("enterGameButton");
    EXPECT_THAT(VisibleTexts(),
                IsSupersetOf<std::vector<std::string>>({support::AccountService::SdkUserId(1), "Maple Street"}));

    Press("logoutButton");
    EXPECT_THAT(VisibleTexts(), Contains("Please log in"));
    EXPECT_THAT(ReachableButtons(), Contains("guestButton"));
    EXPECT_THAT(ReachableButtons(), Not(Contains("enterGameButton")));
}

TEST_F(LoginScreens, AChannelLeavesOutThePlatformItForbids) {
    // The channel is set before Open, as the choice of buttons is made from it.
    SetSdkConfig("channelName", "OPPO");
    AcceptPlatformLogins("Marian");
    Open();
    EXPECT_THAT(VisibleTexts(), Not(Contains("Facebook")));
    Press("wechatButton");
    EXPECT_THAT(VisibleTexts(), Contains("Marian"));

    Raise(GameEvent(EEventType::LoginBind_Show));
    Raise(GameEvent(EEventType::LoginBind_Tips, std::string("Taken")));
    // The window for binding must leave the platform out too. The matcher allows no further
    // button, so a Facebook one would fail it.
    EXPECT_THAT(ReachableButtons(), testing::UnorderedElementsAre("wechatButton", "closeButton"));
    EXPECT_THAT(VisibleTexts(), Contains("Taken"));
}

TEST_F(LoginScreens, AChannelWithoutFormsOffersOnlyARetry) {
    SetSdkConfig("sdkUI", 2);
    int logins = 0;
    // Counts the calls and answers with an empty value, so no login succeeds and the retry stays
    // on offer.
    host.channel["login"] = [&](const std::string&) { return ++logins, Value(); };
    Open();
    Raise(GameEvent(EEventType::LoginVormi_Show));
    EXPECT_THAT(VisibleTexts(), Not(Contains("Play as Guest")));
    EXPECT_THAT(ReachableButtons(), ElementsAre("retryButton"));
    Press("retryButton");
    // One login was tried before the button was pressed, and the retry makes the second.
    EXPECT_EQ(logins, 2);
}

TEST_F(LoginScreens, TheNoticeKeepsItsTextsWhenOpenedWithoutNewOnes) {
    Open();
    Raise(ShowNoticeEvent("Update", "A new version is out.", true, "Get it"));
    Press("closeButton");
    EXPECT_THAT(VisibleTexts(), Not(Contains("Update")));

    // This button opens the notice without passing any texts, so those of the last event must
    // still be there.
    Press("noticeButton");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Update", "A new version is out.", "Get it"}));
    Press("upgradeButton");
    EXPECT_THAT(host.openedUrl, testing::EndsWith("/store"));

    // The flag decides about the upgrade button, even though a label for it is given.
    Raise(ShowNoticeEvent("News", "Nothing to get.", false, "Get it"));
    EXPECT_THAT(ReachableButtons(), ElementsAre("closeButton"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(LoginScreens, ALongNoticeScrollsWithinItsCard) {
    Open();
    std::string news;
    for (int line = 0; line < 40; ++line)
        news += "The beach opens this week, with new loot along the sand. ";
    Raise(ShowNoticeEvent("A long title for the notice of an update", news, true, "Get it"));
    const Ref<Label> text = GameObject::Find("NoticeText")->GetComponent<Label>();
    const Ref<Label> title = GameObject::Find("LoginNotice")
                                 ->GetTransform()
                                 .Find("Root/Frame/Panel/Banner/Title")
                                 ->Owner()
                                 .GetComponent<Label>();
    const auto room = [](const Ref<Label>& label) { return RectTransform::RectOf(label->GetTransform()).Size(); };
    EXPECT_LE(title->Layout().Size().x, room(title).x);
    EXPECT_EQ(title->Layout().Lines().size(), 2);
    // The text's box must have grown to the height of the text, with 1 allowed for rounding. The
    // next check rules out that the text was shrunk to fit instead.
    EXPECT_LE(text->Layout().Size().y, room(text).y + 1);
    EXPECT_EQ(text->Layout().FontSize(), text->FontSize());

    const auto top = [&] { return text->GetRectTransform().AnchoredPosition().y; };
    const float before = top();
    InputFeed::Press({270, 500});
    RunFrames();
    // Ten moves of 30 take the pointer from 500 to 800, with frames between them so that it counts
    // as a drag and not as one jump. Of these 300, the text must follow by more than 100.
    for (int step = 1; step <= 10; ++step) {
        InputFeed::Move({270, 500 + 30 * step});
        RunFrames();
    }
    InputFeed::Release();
    RunSeconds(1);
    EXPECT_GT(top(), before + 100);
}

TEST_F(LoginScreens, LongNamesFromTheServerListFitTheirCellsAndButtons) {
    const std::string zone = "Mainland and the Northern Islands";
    const std::string server = "Market Square by the Old Harbour Wall";
    // The list is edited before Open, so that the screens are built with the long names.
    EditServerList(R"(Name="Mainland")", fmt::format(R"(Name="{}")", zone));
    EditServerList(R"(Name="Market Square")", fmt::format(R"(Name="{}")", server));
    Open();
    Raise(GameEvent(EEventType::ServerList_Show));
    // Zones are asked for by id but servers by index from 0, so this is the second server of zone
    // 1, the one in the cell Server102. Choosing it puts its name on the login screen's button.
    Raise(GameEvent(EEventType::ServerList_Update_ServerChanged, login.GetServersByZoneID(1).at(1)));
    const struct {
        std::string_view screen, path;
        const std::string& text;
    } labels[]{{"Login", "Root/serverButton/Label", server},
               {"ServerSelect", "Root/Frame/Panel/Content/List/Viewport/Cells/Server102/Name", server},
               {"ServerSelect", "Root/Frame/Panel/Content/Tabs/Viewport/Cells/Tab0/Label", zone}};
    for (const auto& [screen, path, text] : labels) {
        SCOPED_TRACE(path);
        const Ref<Transform> node = GameObject::Find(screen)->GetTransform().Find(path);
        ASSERT_TRUE(node);
        const Ref<Label> label = node->Owner().GetComponent<Label>();
        EXPECT_EQ(label->Text(), text);
        EXPECT_LE(label->Layout().Size().x, RectTransform::RectOf(*node).Size().x);
    }
}

TEST_F(LoginScreens, AZoneWithoutServersListsNone) {
    // The zone of Server201 is changed to 1. Zone 2 keeps its tab but has no servers left.
    EditServerList(R"(Zone="2")", R"(Zone="1")");
    Open();
    Raise(GameEvent(EEventType::ServerList_Show));
    EXPECT_THAT(ReachableButtons(), IsSupersetOf({"Server101", "Server201"}));
    Press("Tab1");
    EXPECT_THAT(ReachableButtons(), testing::UnorderedElementsAre("Tab0", "Tab1", "closeButton"));
}

TEST_F(LoginScreens, TheBannerComesEachTimeAndGoesByItself) {
    Open();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // From the second round on, this also proves that the banner of the round before has gone,
        // after the 3 seconds at the end of the loop and without a press.
        EXPECT_THAT(VisibleTexts(), Not(Contains("Reconnecting")));
        Raise(GameEvent(EEventType::Net_Connecting));
        EXPECT_THAT(VisibleTexts(), Contains("Reconnecting"));
        RunSeconds(3);
    }
}

TEST_F(LoginScreens, TextsAndLogoFollowTheLanguagePicker) {
    Open();
    const auto logo = [] { return GameObject::Find("Logo")->GetComponent<Image>()->GetSprite(); };
    Press("languageButton");
    Press("traditionalButton");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"遊客登入", "請登入"}));
    EXPECT_EQ(logo(), Resources::Load<Sprite>("icons/login#logo_chinese"));

    // Japanese has no logo of its own here and must get the English one, not keep the Chinese one
    // from before.
    VormiTextLocalization::SetLanguage(LANGUAGE::JAPANESE);
    RunFrames();
    EXPECT_EQ(logo(), Resources::Load<Sprite>("icons/login#logo_english"));
}

TEST_F(LoginScreens, ThePayScreenTriesOutAnOrderAndRoleData) {
    Open();
    Press("guestButton");
    AwaitButton("enterGameButton");
    Press("enterGameButton");
    // The state is switched only after the game has left the login by itself; otherwise that
    // change could still come after the switch to Pay.
    ASSERT_TRUE(support::AwaitPeers([] { return GameRoot::CurState() != EGameStateType::Login; }));
    RunSeconds(3);
    GameRoot::SwitchToState(EGameStateType::Pay);
    RunSeconds(3);

    Press("payButton");
    ASSERT_TRUE(support::AwaitPeers([&] {
        return std::ranges::any_of(gameServer.Requests(), [](const CSMsgRequest& request) {
            // Other kinds of request are recorded as well and carry no Pay part, so it is tested
            // before its fields are read.
            return request.Body.Pay && request.Body.Pay->ProductID == "30000002" && request.Body.Pay->ProductPrice == 6;
        });
    }));
    Press("submitButton");
    // Only the last line is looked at, so the role data must be the latest thing that the channel
    // was told.
    EXPECT_THAT(DesktopChannelRecord().Lines().back(), HasSubstr("bbb"));
}

} // namespace
} // namespace game
