/*
 * Follows an advert from request to answer without a real network. Ads::TurnOn puts a UnionAD over
 * the Loader below into Advertising, and Ask requests a video and collects the answer. Loader
 * keeps the listener it was given, so a test plays the network's part by calling Deliver or
 * OnError, and Video::Close then reports back through the watcher. The order of those calls
 * decides whether the player is paid.
 */
#include "services/ads/Advertising.h"
#include "engine/host/kits/AnalyticsKits.h"
#include "foundation/Deployment.h"
#include "services/ads/FullScreenVideoAdData.h"
#include "services/ads/UnionAD.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace testing;

struct Video final : IVideoAd {
    void SetWatcher(std::weak_ptr<IVideoAdWatcher> newWatcher) override { watcher = newWatcher; }
    void Show() override { ++shown; }
    void Dispose() override { disposed = true; }

    // Completion is reported before the close, and a skipped video reports only the close. The
    // watcher is held weakly and locked unchecked, so it must be set and still alive.
    void Close(bool watched) const {
        if (watched)
            watcher.lock()->OnVideoComplete();
        watcher.lock()->OnAdClose();
    }

    std::weak_ptr<IVideoAdWatcher> watcher;
    int shown = 0;
    bool disposed = false;
};

// Keeps every requested slot but only the latest listener of each kind, so a callback goes to the
// newest request.
struct Loader final : IAdLoader {
    void LoadRewardVideo(const AdSlotRequest& slot, std::weak_ptr<IRewardVideoLoadListener> listener) override {
        slots.push_back(slot);
        rewarded = listener;
    }
    void LoadFullScreenVideo(const AdSlotRequest& slot, std::weak_ptr<IFullScreenVideoLoadListener> listener) override {
        slots.push_back(slot);
        fullScreen = listener;
    }

    // Passing false leaves the video loaded but not cached, a state in which it must not be shown
    // yet.
    std::shared_ptr<Video> Deliver(bool cached = true) const {
        const auto video = std::make_shared<Video>();
        rewarded.lock()->OnRewardVideoAdLoad(video);
        if (cached)
            rewarded.lock()->OnRewardVideoCached();
        return video;
    }

    std::vector<AdSlotRequest> slots;
    std::weak_ptr<IRewardVideoLoadListener> rewarded;
    std::weak_ptr<IFullScreenVideoLoadListener> fullScreen;
};

class Ads : public support::GameTest {
protected:
    Ads() { StartSystems(); }

    std::shared_ptr<UnionAD> TurnOn(std::shared_ptr<IAdLoader> kit) {
        const auto network = std::make_shared<UnionAD>(std::move(kit));
        Advertising::Instance().Init();
        // Replacing the list after Init leaves this network as the only one. The null entry before
        // it has to be passed over.
        Advertising::Instance().m_adInstances = {nullptr, network};
        return network;
    }
    void Ask(AdScene scene = AdScene::RewardAd) {
        Advertising::Instance().ShowAD(
            scene, [this](bool watched) { answers.push_back(watched); }, "double");
    }
    static const std::deque<std::string>& Reports() { return DesktopAnalyticsRecord().Lines(); }

    std::shared_ptr<Loader> loader = std::make_shared<Loader>();
    std::vector<int> answers;
};

TEST_F(Ads, AreUnansweredUntilTurnedOnAndFreeWithoutANetwork) {
    Ask();
    EXPECT_THAT(answers, IsEmpty());
    Advertising::Instance().Init();
    Ask();
    // With no network the reward is granted at once, and no Show is reported. The request made
    // before Init stays unanswered.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Reports(), Not(Contains(HasSubstr("RewardedVideo(Show"))));
}

TEST_F(Ads, OnlyAVideoThatIsWatchedPays) {
    TurnOn(loader);
    EXPECT_THAT(loader->slots,
                ElementsAre(FieldsAre(Deployment::Get().unionRewardId, "Guest", Gt(0), Gt(0), true, true)));
    for (const bool watched : {true, false, true}) {
        const auto video = loader->Deliver();
        Ask();
        EXPECT_EQ(video->shown, 1);
        video->Close(watched);
    }
    loader->Deliver();
    Ask();
    // An error while a video is open answers false. The second error finds nobody waiting, so
    // there are four answers, not five.
    loader->rewarded.lock()->OnError(3, "broken");
    loader->rewarded.lock()->OnError(3, "broken again");

    EXPECT_THAT(answers, ElementsAre(true, false, true, false));
    // One request at TurnOn and one for each of the three closes make 4; the errors add none.
    EXPECT_EQ(loader->slots.size(), 4u) << "each close loads the next";
    EXPECT_THAT(Reports(), AllOf(Contains("progress.RewardedVideo(Show, union, RewardAd)").Times(4),
                                 Contains("progress.RewardedVideo(RewardReceived, union, RewardAd)").Times(2),
                                 Contains(HasSubstr("union_ad_skipped")), Contains(HasSubstr("union_ad_error"))));
}

TEST_F(Ads, ANetworkThatIsNotReadyRefusesAndLoads) {
    TurnOn(loader);
    Ask();
    // The refused request started a second load, after the one from TurnOn.
    EXPECT_EQ(loader->slots.size(), 2u);
    const auto video = loader->Deliver(false);
    Ask();
    loader->rewarded.lock()->OnRewardVideoCached();
    // A cached reward video does not serve an interstitial request, so it stays unshown. This
    // refusal adds no FailedShow for RewardAd, which keeps that count at 2.
    Ask(AdScene::InterstitialAd);
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(video->shown, 0);
    EXPECT_THAT(Reports(), Contains("progress.RewardedVideo(FailedShow, none, RewardAd)").Times(2));
}

TEST_F(Ads, ACallbackMayAskAgainAndDisposeOfTheNetwork) {
    const auto network = TurnOn(loader);
    const auto video = loader->Deliver();
    // Runs while the video's close is still being handled. The nested Ask is refused, because the
    // closed video cannot be shown again, and gives the single false in answers; askAgain ignores
    // its own result.
    const auto askAgain = [&](bool) {
        Ask();
        network->DisposeAds();
    };
    Advertising::Instance().ShowAD(AdScene::RewardAd, askAgain, "");
    video->Close(true);
    EXPECT_EQ(video->shown, 1);
    EXPECT_THAT(answers, ElementsAre(false));

    // After disposal the network can be started again, and a video that was never shown is
    // disposed of too.
    network->InitRewardVideoAd();
    const auto unseen = loader->Deliver();
    network->DisposeAds();
    EXPECT_TRUE(unseen->disposed);
}

TEST_F(Ads, AFullScreenSlotNeedsAnIdAndAnswersNobody) {
    TurnOn(loader)->InitFullScreenAD();
    EXPECT_THAT(Logged(), HasSubstr("全屏广告ID为空"));
    // The listener was never set, so no full-screen request reached the loader.
    EXPECT_TRUE(loader->fullScreen.expired());

    const support::EventLog events{EEventType::Advertise_Finished};
    FullScreenVideoAdData slot("full");
    slot.Init(loader, 3, 4);
    const auto video = std::make_shared<Video>();
    loader->fullScreen.lock()->OnFullScreenVideoAdLoad(video);
    // Loading alone is not enough; the slot is ready only once the video is cached.
    EXPECT_FALSE(slot.CanShowAD());
    loader->fullScreen.lock()->OnFullScreenVideoCached();
    EXPECT_TRUE(slot.CanShowAD());
    slot.ShowAD();
    video->Close(true);
    EXPECT_EQ(video->shown, 1);
    // Even a video watched to the end raises no Advertise_Finished here.
    EXPECT_THAT(events.Keys(), IsEmpty());
}

TEST_F(Ads, TheDesktopHasNone) {
    TurnOn(IAdLoader::OfPlatform());
    RunFrames();
    Ask();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Reports(), Contains(HasSubstr("union_ad_error")));
    // Pins the first request and the total of two lines; the second may read anything.
    EXPECT_THAT(DesktopAdRecord().Lines(), ElementsAre(StartsWith("LoadRewardVideo(Guest"), _));
}

} // namespace
} // namespace game
