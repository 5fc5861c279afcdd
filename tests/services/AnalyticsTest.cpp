#include "player/ObjItem.h"
#include "services/analytics/GameDataManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Analytics : public support::EngineTest {
protected:
    /// What the services were given since the last call.
    static std::deque<std::string> Sent() { return std::exchange(DesktopAnalyticsRecord(), {}).Lines(); }

    // Declared before atStart, because members are initialised in this order: whatever Instance()
    // records lands in atStart and not in the first Sent() of a test.
    GameDataManager& reports = GameDataManager::Instance();
    std::deque<std::string> atStart = Sent();
};

TEST_F(Analytics, StartsEachServiceOnceInOrder) {
    // A second component must not start the services again, so the record stays empty.
    GameObject::Create("Second")->AddComponent<GameDataManager>();
    EXPECT_THAT(Sent(), testing::IsEmpty());
    EXPECT_THAT(atStart, ElementsAre("account.Start(Android)", "progress.Start()",
                                     "attribution.Start(com.dalveon.tovalund, AttributionCallbacks)",
                                     "social.Start(en_US)", "social.AppActivated()"));
}

TEST_F(Analytics, ReportsTheAccountAndItsLevelOnceItIsKnown) {
    reports.OnLevelUp(3);
    EXPECT_THAT(Sent(), ElementsAre("progress.Design(Player:LevelUp:Level_3, 1)",
                                    "attribution.Event(af_level_achieved, af_level=3)",
                                    "social.Event(player_level_up, level=3)"));
    // An empty id is reported as "desktop" with account type 1, and the progress service gets no
    // user. The real id 7 then replaces both.
    reports.SetAccount({}, {}, "QX", "None");
    reports.SetAccount("7", "Ann", "East", "WeChat");
    EXPECT_THAT(Sent(), ElementsAre("account.ReportAccount(desktop, 1, , 0, 0, Unknown, QX)", "progress.SetUser()",
                                    "account.ReportAccount(7, 6, Ann, 0, 0, Unknown, East)", "progress.SetUser(7)"));
    // With an account known, a level-up begins with a fresh account report that carries level 4.
    // The level 3 reached before gave no such report, and the reports in between still say 0.
    reports.OnLevelUp(4);
    EXPECT_EQ(Sent().front(), "account.ReportAccount(7, 6, Ann, 0, 4, Unknown, East)");
}

TEST_F(Analytics, TranslatesALevelForEachService) {
    reports.StartLevel("12");
    EXPECT_THAT(Sent(),
                ElementsAre("account.Event(LevelStart, level=12)", "progress.Progression(Start, Level_12)",
                            "attribution.Event(LevelStart, level=12)", "social.Event(level_start, levelId=12)"));
    reports.OnLevelCompleted("12", 80);
    EXPECT_THAT(Sent(), ElementsAre("account.Event(LevelStart, level=12, score=80)",
                                    "progress.Progression(Complete, Level_12, score=80)",
                                    "attribution.Event(LevelStart, level=12, score=80)",
                                    "social.Event(fb_mobile_level_achieved, fb_level=12)"));
}

TEST_F(Analytics, ReportsWhatIsSpentAndEarned) {
    reports.Upgrade("RobberCount_2", ObjItem(EItemId::Gold, 150));
    // 77 has no item name, so the number itself is sent, and 1e12 is capped at 2147483647, the
    // largest 32-bit int. Spending also reaches the social service; earning does not.
    reports.ReceivedReward("ad", ObjItem(77, 1e12));
    EXPECT_THAT(
        Sent(),
        ElementsAre("progress.Resource(Sink, Gold, 150, Upgrade, RobberCount_2)",
                    "social.Event(fb_mobile_spent_credits, 150, fb_content_id=RobberCount_2, fb_content_type=Upgrade)",
                    "progress.Resource(Source, 77, 2147483647, Reward, ad)"));
}

TEST_F(Analytics, ReportsPurchasesAndAds) {
    reports.SetAccount("7", "Ann", "East", "None");
    Sent();
    // The account service gets an order id built from the account id and two varying numbers,
    // hence the pattern. Attribution and social get "A1" unchanged.
    reports.ChargeRequest("A1", "pack", 0.99, "USD", 60, "card");
    EXPECT_THAT(
        Sent(),
        ElementsAre(MatchesRegex(R"(account.ChargeRequested\(7-[0-9]+-[0-9]{1,2}, pack, 0.99, USD, 60, card\))"),
                    "attribution.Event(af_purchase, af_revenue=0.99, af_currency=USD, af_quantity=60, af_order_id=A1, "
                    "af_content_id=pack)",
                    "social.Purchase(0.99, USD, IAP ID=pack, order=A1, Buy Amount=60, Payment Type=card)"));
    reports.ChargeSuccess("A1");
    EXPECT_THAT(Sent(), ElementsAre("account.ChargeSucceeded(A1)", "progress.Design(purchase_succeed:order_id:A1, 1)",
                                    "social.Event(purchase_succeed, order_id=A1)"));
    reports.AdFinished("tally", "net");
    EXPECT_THAT(Sent(), ElementsAre("account.Event(ad_finished, ad_scene=tally, ad_sdk=net)",
                                    "progress.RewardedVideo(RewardReceived, net, tally)",
                                    "attribution.Event(ad_finished, ad_scene=tally, ad_sdk=net)",
                                    "social.Event(rewarded_shown, fb_content_id=tally)"));
}

TEST_F(Analytics, TreatsEmptyIdsKeysAndValuesAsEachServiceExpects) {
    // Neither an event without a name nor the failed mission adds a line, so what is expected
    // below comes from "e" alone.
    reports.AddEvent("", {{"key", 1}});
    reports.MissionFailed("m", "caught");
    // The entry with the empty key is dropped for account and social but kept for progress as
    // "e::1" and for attribution as "=1". The null value becomes empty text, or a bare key for
    // progress.
    reports.AddEvent("e", {{"", 1}, {"key", {}}});
    EXPECT_THAT(Sent(), ElementsAre("account.Event(e, key=)", "progress.Design(e::1, 1)", "progress.Design(e:key, 1)",
                                    "attribution.Event(e, =1, key=)", "social.Event(e, key=)"));
}

TEST_F(Analytics, KeepsOnlyTheLatestCalls) {
    // Four lines a level make 4000, more than the record holds, so the oldest give way and the
    // last line is still that of level 999.
    for (int level = 0; level < 1000; ++level)
        reports.StartLevel(std::to_string(level));
    EXPECT_EQ(DesktopAnalyticsRecord().Lines().size(), KitRecord::kCapacity);
    EXPECT_EQ(Sent().back(), "social.Event(level_start, levelId=999)");
}

} // namespace
} // namespace game
