#include "LevelTest.h"

#include "bake/level/View.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Projection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

#include "engine/physics/Physics.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/guide/GuideController.h"
#include "gameplay/robber/CarryPrefectController.h"
#include "playtest/VisibleUi.h"
#include "ui/ScreenConstants.h"
#include "ui/hud/HudCover.h"
#include "ui/hud/UIBootyBubble.h"
#include "ui/hud/UIBootyCollection.h"
#include "ui/hud/UIBubbleController.h"
#include "ui/hud/UIFeverController.h"
#include "ui/hud/UIFinishAddMoney.h"
#include "ui/hud/UIFollow3DBase.h"
#include "ui/hud/UIGameRunning.h"
#include "ui/hud/UIGuide_Finger.h"
#include "ui/level/UIGameFinish_.h"

#include <fmt/core.h>

#include <set>

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class Hud : public LevelTest {
protected:
    /// Starts the tally as the camera does, with that many ducks and 1000 gold to count up to.
    UIGameFinish_& Tally(int pieces) {
        std::vector<Ref<BootyStruct>> ducks;
        for (int i = 0; i < pieces; ++i)
            ducks.push_back(Put(kDuck, {-3.f * i, 0, -10}));
        Play();
        std::vector<FinishThrowData> thrown;
        for (const Ref<BootyStruct>& duck : ducks) {
            thrown.push_back({duck->m_DATA, duck->m_ASSETBUNDLE, 100, duck->Owner()});
            DestroyNow(duck);
        }
        Hub().m_runtimeLevelData->m_endCollectionGold = 1000;
        Hub().m_uiGameFinish_->Show(thrown);
        return *Hub().m_uiGameFinish_;
    }
};

TEST_F(Hud, ShowsABubbleOverAPieceOnlyWhileItsCarriersAreTooWeak) {
    BootyStruct& bench = Put(kBench, {-5, 0, -10});
    Play();
    Launch(3, Where(bench));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<UIBootyBubble>()); }));
    RunFrames();
    const Ref<UIBootyBubble> bubble = FindObjectOfType<UIBootyBubble>();
    EXPECT_EQ(bubble->m_mass->Text(), "3/4");
    const Vec2 head = Camera::Main()->WorldToScreenPoint(Where(*bench.Node().m_headTf));
    EXPECT_LT(glm::distance(Vec2(Where(*bubble)), head), 1);

    Launch(1, Where(bench));
    ASSERT_TRUE(RunUntilLifted(bench));
    RunFrames();
    EXPECT_FALSE(FindObjectOfType<UIBootyBubble>());
}

struct ScreenShape {
    Vec2 size;
    float sideOfTheRoad; ///< Where a piece passes the left side of that screen.
};

void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.size.x << " x " << shape.size.y;
}

class HudOnScreen : public Hud, public testing::WithParamInterface<ScreenShape> {
protected:
    HudOnScreen() { Screen::SetSize(int(GetParam().size.x), int(GetParam().size.y)); }
    ~HudOnScreen() override { Screen::SetSize(540, 960); }

    float Width() const { return GetParam().size.x; }
    /// Of the HUD, drawn for 1080 x 1920.
    float Scale() const { return std::min(GetParam().size.x / 1080, GetParam().size.y / 1920); }

    /// Has the guide point at the ground under `across` of the middle of the screen, and returns its finger, if any.
    const GameObject* PointAt(float across) { return PointAt({across, GetParam().size.y / 2}); }
    const GameObject* PointAt(Vec2 at) {
        const Ray ray = Camera::Main()->ScreenPointToRay(at);
        m_mark = LoadObjects("- {name: Mark}");
        m_mark->GetTransform().SetPosition(ray.At(-ray.origin.y / ray.direction.y));
        Guide().SetBooty(Ref<Transform>(m_mark->GetTransform()));
        RunFrames();
        return Guide().m_uiFingers.empty() ? nullptr : Guide().m_uiFingers.back().Get();
    }
    void StopPointing() {
        Guide().DestroyFinger();
        Destroy(m_mark);
    }
    static GuideController& Guide() { return *Hub().m_guideController; }

    /// Whether what is drawn there, at that opacity, is not seen cut by a side: it fades as the side cuts into it and
    /// is gone before a tenth of it is.
    testing::AssertionResult NotSeenCut(const Rect& drawn, float alpha) const {
        const float cut = std::max({-drawn.min.x, drawn.max.x - Width(), 0.f});
        if ((cut <= 0.5f || alpha < 1) && (cut <= drawn.Width() / 10 || alpha == 0))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "cut by " << cut << " at opacity " << alpha;
    }

    /// Whether what is drawn there, at that opacity, is not seen under the HUD: it fades as the HUD covers it and is
    /// gone before a tenth of it is covered.
    testing::AssertionResult NotSeenUnderTheHud(const Rect& drawn, float alpha) const {
        float covered = 0;
        for (const Rect& cover : HudCover(GetParam().size)) {
            const Rect under = drawn.Intersection(cover);
            covered += under.IsEmpty() ? 0 : under.Width() * under.Height();
        }
        const float share = covered / (drawn.Width() * drawn.Height());
        if ((share < 1e-3f || alpha < 1) && (share <= 0.1f || alpha == 0))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << share << " under the HUD at opacity " << alpha;
    }
    Rect OnScreen(const UIFollow3DBase& follower, const Rect& onCanvas) const {
        return LocalToScreen(follower.GetComponentInParent<Canvas>()->GetTransform(), onCanvas,
                             Canvas::CameraOf(follower.Owner()));
    }

private:
    Ref<GameObject> m_mark;
};

// As the car drives on, a piece that its crew cannot lift yet passes the left side of the screen. While its head is in
// sight the balloon slides along its tail, which stays on the head, so that the figures are never cut; as the head
// leaves, the balloon fades out rather than show figures cut in half.
TEST_P(HudOnScreen, KeepsABubbleWholeWhileItsPieceIsInSight) {
    m_row.CAR_FULL_SPEED = m_row.CAR_NO_FULL_SPEED = 4;
    BootyStruct& bench = Put(kBench, {-5, 0, GetParam().sideOfTheRoad});
    Play();
    Launch(3, Where(bench));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<UIBootyBubble>()); }));
    const Ref<UIBootyBubble> bubble = FindObjectOfType<UIBootyBubble>();
    const Ref<Camera> camera = Canvas::CameraOf(bubble->Owner());
    const Transform& body = *bubble->m_mass->GetTransform().Parent();
    const Transform& tail = *body.Parent()->Find("Tail");
    const Ref<CanvasGroup> group = bubble->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    int besideTheSide = 0, faded = 0;
    for (int frame = 0; frame < 600 && bubble; ++frame, RunFrames()) {
        SCOPED_TRACE(frame);
        const Vec3 head = Camera::Main()->WorldToScreenPoint(Where(*bench.Node().m_headTf));
        const Rect drawn = LocalToScreen(body, RectTransform::RectOf(body), camera);
        const Rect tip = LocalToScreen(tail, RectTransform::RectOf(tail), camera);
        const float alpha = group->Alpha();
        ASSERT_EQ(bubble->m_mass->Text(), "3/4");
        ASSERT_LT(std::abs(tip.Center().x - head.x), 1) << "the tail stays on the head";
        ASSERT_LE(drawn.min.x, tip.min.x + 0.5f) << "the tail meets the balloon";
        ASSERT_GE(drawn.max.x, tip.max.x - 0.5f);
        ASSERT_TRUE(NotSeenCut(drawn, alpha));
        faded += alpha == 0;
        if (head.z <= 0 || head.x < tip.Width() / 2 || head.y < 0 || head.y > GetParam().size.y)
            continue;
        ASSERT_GE(drawn.min.x, -0.5f) << "the head is " << head.x << " in from the side";
        ASSERT_LE(drawn.max.x, Width() + 0.5f) << "the head is " << head.x << " in from the side";
        ASSERT_EQ(alpha, 1);
        besideTheSide += head.x < drawn.Width() / 2;
    }
    EXPECT_FALSE(bubble) << "the piece is left behind";
    EXPECT_GT(besideTheSide, 10) << "a balloon over the head would have been cut";
    EXPECT_GT(faded, 10) << "the head has left the screen";
}

// A hint's hand points at what it points at from the side that has room for the hand, so that near either side of the
// screen it is whole and its tip still on the point. It taps, growing and shrinking, without turning to and fro.
TEST_P(HudOnScreen, KeepsAHintsHandWholeBesideEitherSide) {
    Play();
    const float scale = Scale();
    const float width = Width();
    std::vector<float> places{width / 2};
    for (float in = 90; in <= 250; in += 8)
        places.insert(places.end(), {in * scale, width - in * scale});
    for (const float across : places) {
        SCOPED_TRACE(across);
        const Vec2 aim{across, GetParam().size.y / 2};
        const GameObject* const shown = PointAt(across);
        ASSERT_TRUE(shown);
        const GameObject& finger = *shown;
        const Transform& hand = *finger.GetTransform().Find("Pointer/Hand/Palm");
        int turns = 0;
        for (int frame = 0; frame < 90; ++frame) {
            SCOPED_TRACE(frame);
            const float way = hand.LocalScale().x;
            RunFrames();
            turns += hand.LocalScale().x != way;
            const Rect drawn = LocalToScreen(hand, RectTransform::RectOf(hand), Canvas::CameraOf(finger));
            ASSERT_LT(glm::distance(Vec2(Where(finger.GetTransform())), aim), 1);
            ASSERT_LT(glm::distance(Vec2(Where(hand)), aim), 60 * scale) << "its tip, which taps up and down";
            ASSERT_GE(drawn.min.x, -0.5f);
            ASSERT_LE(drawn.max.x, width + 0.5f);
            ASSERT_GT(drawn.Width(), 170 * scale) << "it is not squeezed";
        }
        EXPECT_LE(turns, 1);
        StopPointing();
    }
}

// A point so near a side that the hand cannot reach it whole either way, as a piece that leaves by the side: the hand
// fades out rather than show itself cut.
TEST_P(HudOnScreen, FadesAHintsHandThatTheSideWouldCut) {
    Play();
    const float scale = Scale();
    for (const float across : {4 * scale, 30 * scale, Width() - 30 * scale, Width() - 4 * scale}) {
        SCOPED_TRACE(across);
        const GameObject* const shown = PointAt(across);
        ASSERT_TRUE(shown);
        const GameObject& finger = *shown;
        const Transform& hand = *finger.GetTransform().Find("Pointer/Hand/Palm");
        const Ref<CanvasGroup> group = finger.GetComponent<CanvasGroup>();
        for (int frame = 0; frame < 60; ++frame, RunFrames()) {
            SCOPED_TRACE(frame);
            const Rect drawn = LocalToScreen(hand, RectTransform::RectOf(hand), Canvas::CameraOf(finger));
            ASSERT_TRUE(NotSeenCut(drawn, group ? group->Alpha() : 1));
        }
        StopPointing();
    }
}

// "Perfect!" shows low over the road behind the car, where no loot lies, or else beside the front of the car where a
// balloon is in the way: never over the fever banner or the HUD.
TEST_P(HudOnScreen, PraisesWhereItHidesNoBalloonOrBanner) {
    Play();
    Hub().m_uiFeverController->StartFever();
    Hub().m_carryPrefectController->CreatePrefectUI();
    RunSeconds(0.25);
    CarryPrefectItem& popup = *FindObjectOfType<CarryPrefectItem>();
    const Transform& word = *popup.GetTransform().Find("Word");
    const auto shown = [&] { return LocalToScreen(word, RectTransform::RectOf(word), Canvas::CameraOf(word.Owner())); };
    const Transform& banner = *FindObjectOfType<UIFeverController>()->GetTransform().Find("Banner");
    ASSERT_TRUE(banner.Owner().ActiveInHierarchy());
    const Rect banners[] = {LocalToScreen(banner, RectTransform::RectOf(banner), Canvas::CameraOf(banner.Owner())),
                            HudCover(GetParam().size)[0], HudCover(GetParam().size)[1]};
    const Rect screen{{}, GetParam().size};

    popup.PlaceClearOf({});
    const Rect behind = shown();
    const Vec2 car = Camera::Main()->WorldToScreenPoint(Where(Hub().Car()));
    EXPECT_LT(behind.max.y, car.y) << "behind the car";
    popup.PlaceClearOf(std::array{behind});
    const Rect beside = shown();
    EXPECT_TRUE(beside.Intersection(behind).IsEmpty());
    EXPECT_GT(beside.min.x, car.x) << "on the near side of the road";
    for (const Rect& place : {behind, beside}) {
        EXPECT_EQ(screen.Intersection(place), place)
            << "whole on the screen: " << place.min.x << ", " << place.min.y << " to " << place.max.x << ", "
            << place.max.y << "; the car at " << car.x << ", " << car.y;
        for (const Rect& other : banners)
            EXPECT_TRUE(place.Intersection(other).IsEmpty()) << place.min.x << ", " << place.min.y;
    }
    popup.PlaceClearOf(std::array{screen});
    EXPECT_EQ(shown(), behind) << "where every spot is taken, the first";

    // Where the road turns left the car drives low by the left side, and behind it lies the crew's panel.
    const float scale = Scale();
    const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(150, kHudCrewPanel.y + 150) * scale);
    Transform& carTf = Hub().Car().GetTransform();
    carTf.SetPosition(ray.At((carTf.Position().y - ray.origin.y) / ray.direction.y));
    for (const auto& [taken, what] :
         {std::pair(std::vector<Rect>{}, "clear"), std::pair(std::vector{screen}, "taken")}) {
        popup.PlaceClearOf(taken);
        const Rect place = shown();
        EXPECT_EQ(screen.Intersection(place), place) << "whole on the screen where every spot is " << what;
        for (const Rect& other : HudCover(GetParam().size))
            EXPECT_TRUE(place.Intersection(other).IsEmpty()) << "clear of the HUD where every spot is " << what;
    }
}

// A hint's hand taps from below, so that it hides neither its point nor the balloon over it; near the bottom of the
// screen or the crew's panel it taps from above. Either way it is whole and clear of the HUD, and over a point under
// the HUD it is not seen at all.
TEST_P(HudOnScreen, KeepsAHintsHandClearOfTheHud) {
    Play();
    const float scale = Scale();
    const Vec2 size = GetParam().size;
    const float band = size.y - kHudTopBand * scale;
    struct Place {
        Vec2 at;
        bool fromBelow;
        bool seen = true;
    };
    const Place places[] = {
        {{size.x / 2, size.y / 2}, true},
        {{size.x / 2, band - 20 * scale}, true},
        {{size.x / 2, 40 * scale}, false},
        {{250 * scale, kHudCrewPanel.y * scale + 40 * scale}, false},
        {{size.x / 2, size.y - 100 * scale}, true, false},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(testing::Message() << place.at.x << ", " << place.at.y);
        const GameObject* const shown = PointAt(place.at);
        ASSERT_TRUE(shown);
        const UIGuide_Finger& finger = *shown->GetComponent<UIGuide_Finger>();
        const Ref<CanvasGroup> group = finger.GetComponent<CanvasGroup>();
        RunFrames(2);
        for (int frame = 0; frame < 60; ++frame, RunFrames()) {
            SCOPED_TRACE(frame);
            const Transform& hand = *finger.GetTransform().Find("Pointer/Hand/Palm");
            const Rect palm = LocalToScreen(hand, RectTransform::RectOf(hand), Canvas::CameraOf(finger.Owner()));
            ASSERT_TRUE(NotSeenUnderTheHud(palm, group->Alpha()));
            if (!place.seen) {
                ASSERT_EQ(group->Alpha(), 0);
                continue;
            }
            ASSERT_EQ(group->Alpha(), 1);
            ASSERT_EQ(palm.Center().y < place.at.y, place.fromBelow);
            ASSERT_GE(palm.min.y, -0.5f);
            for (const Rect& cover : HudCover(size))
                ASSERT_TRUE(palm.Intersection(cover).IsEmpty());
        }
        StopPointing();
    }
}

// While fever lasts its banner is laid over the street, and what follows the world fades under it as under the HUD.
TEST_P(HudOnScreen, FadesAHintsHandUnderTheFeverBanner) {
    Play();
    Hub().m_uiFeverController->StartFever();
    RunSeconds(0.5);
    const Transform& banner = *FindObjectOfType<UIFeverController>()->GetTransform().Find("Banner");
    const Rect drawn = LocalToScreen(banner, RectTransform::RectOf(banner), Canvas::CameraOf(banner.Owner()));
    const GameObject* const shown = PointAt(drawn.Center());
    ASSERT_TRUE(shown);
    const Ref<CanvasGroup> group = shown->GetComponent<CanvasGroup>();
    RunFrames(2);
    EXPECT_EQ(group->Alpha(), 0) << "under the banner";
    Hub().m_uiFeverController->EndFever();
    RunFrames(2);
    EXPECT_EQ(group->Alpha(), 1) << "once fever has ended";
    StopPointing();
}

// Two pieces side by side, their crews too weak, and the hint pointing at one of them: as the car drives past, each
// balloon stays clear of the other and of the hand, and under the HUD it is not seen.
TEST_P(HudOnScreen, KeepsBalloonsApartAndClearOfTheHandAndTheHud) {
    m_row.CAR_FULL_SPEED = m_row.CAR_NO_FULL_SPEED = 4;
    BootyStruct& bench = Put(kBench, {-12, 0, -9});
    BootyStruct& other = Put(kBench, {-12.6f, 0, -9.3f});
    Play();
    Hub().m_guideController->SetBooty(Ref<BootyStruct>(bench));
    Launch(3, Where(bench));
    Launch(3, Where(other));
    ASSERT_TRUE(RunUntil([] { return FindObjectsOfType<UIBootyBubble>().size() == 2; }));
    const std::vector<Ref<UIBootyBubble>> bubbles = FindObjectsOfType<UIBootyBubble>();
    const Ref<UIGuide_Finger> finger = FindObjectOfType<UIGuide_Finger>();
    ASSERT_TRUE(finger);
    int together = 0;
    for (int frame = 0; frame < 600 && bubbles[0] && bubbles[1]; ++frame, RunFrames()) {
        SCOPED_TRACE(frame);
        std::vector<Rect> seen;
        for (const Ref<UIBootyBubble>& bubble : bubbles) {
            const Rect drawn = OnScreen(*bubble, bubble->Drawn());
            const float alpha = bubble->GetComponent<CanvasGroup>()->Alpha();
            ASSERT_TRUE(NotSeenUnderTheHud(drawn, alpha));
            if (alpha > 0)
                seen.push_back(drawn);
        }
        if (seen.size() == 2) {
            ASSERT_TRUE(seen[0].Intersection(seen[1]).IsEmpty());
        }
        together += seen.size() == 2;
        if (finger && finger->GetComponent<CanvasGroup>()->Alpha() > 0) {
            for (const Rect& balloon : seen)
                ASSERT_TRUE(balloon.Intersection(OnScreen(*finger, finger->Covers())).IsEmpty());
        }
    }
    EXPECT_GT(together, 30);
}

INSTANTIATE_TEST_SUITE_P(, HudOnScreen,
                         testing::Values(ScreenShape{{1080, 1440}, -10}, ScreenShape{{1080, 1920}, -8},
                                         ScreenShape{{1080, 2520}, -6}),
                         [](const auto& test) { return std::to_string(int(test.param.size.y)); });

TEST_F(Hud, MoneyTextsRiseFromTheCarSideBySideAndGo) {
    Play();
    for (const double gold : {40, 1500})
        Hub().m_bubbleController->AddMoney({.m_rewardItem = ObjItem(EItemId::Gold, gold)});
    const std::vector<Ref<UIAddMoney>> texts = FindObjectsOfType<UIAddMoney>();
    ASSERT_EQ(texts.size(), 2);
    const Vec2 hold = Camera::Main()->WorldToScreenPoint(Hub().Car().GetThrowBootyPosition());
    EXPECT_LT(glm::distance(Vec2(Where(*texts[0])), hold), 1);
    EXPECT_GT(glm::distance(Vec2(Where(*texts[1])), hold), 50);
    RunSeconds(0.5);
    EXPECT_THAT(playtest::VisibleTexts(), testing::IsSupersetOf({"+40", "+1.5K"}));
    RunSeconds(1);
    EXPECT_FALSE(FindObjectOfType<UIAddMoney>());
}

// With the car near a side of the screen, as on a bend, every text rises whole: in a lane that keeps it whole, or moved
// in from the side.
TEST_F(Hud, KeepsMoneyTextsWholeBesideEitherSide) {
    Play();
    const Vec2 size = Screen::Size();
    for (const float across : {0.04f * size.x, 0.2f * size.x, 0.8f * size.x, 0.96f * size.x}) {
        SCOPED_TRACE(across);
        const Vec3 car = Hub().Car().GetThrowBootyPosition();
        const Ray ray = Camera::Main()->ScreenPointToRay({across, Camera::Main()->WorldToScreenPoint(car).y});
        const Vec3 there = ray.At((car.y - ray.origin.y) / ray.direction.y);
        Transform& rig = Hub().m_cameraRoot->GetTransform();
        rig.SetPosition(rig.Position() + car - there);
        for (const double gold : {52, 40, 1500})
            Hub().m_bubbleController->AddMoney({.m_rewardItem = ObjItem(EItemId::Gold, gold)});
        for (const Ref<UIAddMoney>& text : FindObjectsOfType<UIAddMoney>()) {
            const Transform& canvas = text->GetComponentInParent<Canvas>()->GetTransform();
            const Rect drawn =
                LocalToScreen(canvas, AcrossAllOf(canvas, text->GetTransform()), Canvas::CameraOf(text->Owner()));
            EXPECT_GE(drawn.min.x, -0.5f);
            EXPECT_LE(drawn.max.x, size.x + 0.5f);
            DestroyNow(Ref<Object>(text->Owner()));
        }
        RunFrames();
    }
}

TEST_F(Hud, CountersRunAfterTheirOwnItem) {
    Play();
    const UIGameRunning& bar = *Hub().m_uiGameRunning;
    Player().m_bag.AddItem(EItemId::Gold, 1000);
    for (const char* shown : {"300", "510", "657"}) {
        RunFrames();
        EXPECT_EQ(bar.m_gold->m_count->Text(), shown);
    }
    RunFrames(12);
    EXPECT_EQ(bar.m_gold->m_count->Text(), "1K") << "within 5 it snaps";
    EXPECT_EQ(bar.m_diamond->m_count->Text(), "0");
}

TEST_F(Hud, TallyDropsItsPiecesEvenlyAndEndsTwoSecondsAfterTheCount) {
    const float length = ScreenConstant(EScreenConstant::TallySeconds);
    const UIGameFinish_& tally = Tally(10);
    const auto falling = [&] { return tally.m_go->GetComponentsInChildren<Rigidbody>().size(); };

    RunSeconds(length * 0.35);
    EXPECT_EQ(falling(), 3);
    EXPECT_EQ(FindObjectsOfType<UIFinishAddMoney>().size(), 3);
    RunSeconds(length * 0.65 + 1.9);
    EXPECT_EQ(falling(), 10);
    EXPECT_THAT(playtest::VisibleTexts(), Contains("1K"));
    EXPECT_NE(Hub().Phase().m_phaseState, EGamePhaseState::Balancing);
    RunSeconds(0.2);
    EXPECT_EQ(Hub().Phase().m_phaseState, EGamePhaseState::Balancing);
    EXPECT_EQ(Log::ErrorCount(), 0) << Logged();
}

// The tally's backdrop lies under the screens that follow the world, so it hides them while it shows: no bubble is
// seen over the result. The next level shows them again.
TEST_F(Hud, TallyHidesTheBubblesOfTheLevel) {
    BootyStruct& bench = Put(kBench, {-5, 0, -10});
    Play();
    Launch(3, Where(bench));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<UIBootyBubble>()); }));
    RunFrames();
    ASSERT_THAT(playtest::VisibleTexts(), Contains("3/4"));
    Hub().m_uiGameFinish_->Show({});
    RunFrames();
    EXPECT_THAT(playtest::VisibleTexts(), Not(Contains("3/4")));
    Hub().m_uiGameFinish_->InitSelf();
    RunFrames();
    EXPECT_THAT(playtest::VisibleTexts(), Contains("3/4"));
}

TEST_F(Hud, TallyOfNothingEndsOnTimeAndIgnoresAnEarlyTap) {
    const UIGameFinish_& tally = Tally(0);
    tally.m_clickMask->OnPointerClick({});
    EXPECT_NE(Hub().Phase().m_phaseState, EGamePhaseState::End);
    RunSeconds(ScreenConstant(EScreenConstant::TallySeconds) + 2.1);
    tally.m_clickMask->OnPointerClick({});
    EXPECT_EQ(Hub().Phase().m_phaseState, EGamePhaseState::End);
}

// A street's goal is a whole number of pieces. With its threshold a hair above some count of them, that count is one
// piece short, and the meter must say so: neither 99 % and a bar that looks full, nor 100 %.
TEST_F(Hud, MeterReadsTheGoalReachedOnlyWithItsLastPiece) {
    Play();
    const std::vector<LevelData_Booty>& loot = Hub().m_runtimeLevelData->m_levelDatas->m_bootys;
    const int total = static_cast<int>(loot.size());
    const int goal = total / 2 + 1;
    m_row.UNLOCK_NEXT_LEVEL_PERCENT = (static_cast<float>(goal) - 0.99f) / static_cast<float>(total);
    UIBootyCollection& meter = *FindObjectOfType<UIBootyCollection>();
    const auto collect = [&](int pieces) {
        m_level->m_collectionBootys.clear();
        for (int one = 0; one < pieces; ++one)
            m_level->m_collectionBootys.push_back(loot[one].m_bootyIndexId);
        Hub().m_runtimeLevelData->UpdateCollectionPrecent();
        meter.RefreshUI();
        RunFrames();
    };
    EXPECT_EQ(Hub().m_bootyCount.GoalCount(), goal);

    collect(goal - 1);
    EXPECT_FALSE(m_level->HasMetThreshold());
    EXPECT_EQ(meter.m_collectionPercent->Text(), fmt::format("{}%", (goal - 1) * 100 / goal));
    // Short of the goal, the bar keeps a clear part of its length empty.
    EXPECT_LE(meter.m_collectionSlider->GetValue(), 0.95f);
    EXPECT_GT(meter.m_collectionSlider->GetValue(), 0.8f);
    EXPECT_THAT(playtest::VisibleTexts(), Not(Contains("Goal reached!")));

    collect(goal);
    EXPECT_TRUE(m_level->HasMetThreshold());
    EXPECT_EQ(Hub().m_bootyCount.GetCollectionPer(), 1);
    EXPECT_THAT(playtest::VisibleTexts(), Contains("Goal reached!"));
}

// The baker keeps loot clear of the HUD by what it takes the HUD to cover, which must hold on every shape of screen.
TEST_F(Hud, CoversNoMoreOfTheLevelThanTheBakerAllowsFor) {
    for (const Vec2& size : {Vec2(1080, 1440), Vec2(1080, 1920), Vec2(1080, 2520)}) {
        SCOPED_TRACE(size.y);
        Screen::SetSize(int(size.x), int(size.y));
        Play();
        RunSeconds(2);
        const float scale = std::min(size.x / bake::kHudDesignSize.x, size.y / bake::kHudDesignSize.y);
        int drawn = 0;
        for (const Ref<Image>& image : FindObjectsOfType<Image>()) {
            const GameObject& object = image->Owner();
            const Ref<Canvas> canvas = Canvas::RootOf(object);
            if (!object.ActiveInHierarchy() || !canvas || canvas->Owner().Name() == "World")
                continue;
            const Transform& node = object.GetTransform();
            // From the bottom left corner of the screen.
            const Rect rect = LocalToScreen(node, RectTransform::RectOf(node), Canvas::CameraOf(object));
            const bool isInTopBand = rect.min.y >= size.y - bake::kHudTopBand * scale - 0.5f;
            const bool isInCorner = glm::all(glm::lessThanEqual(rect.max, bake::kHudCrewPanel * scale + 0.5f));
            EXPECT_TRUE(isInTopBand || isInCorner) << object.Name() << " reaches " << rect.min.x << ", " << rect.min.y;
            ++drawn;
        }
        EXPECT_GT(drawn, 10);
    }
}

// A button's picture says "touch me": over a level it is drawn only on what can be touched, and a banner that only
// tells, as the goal's "reached", is drawn on the HUD's ink.
TEST_F(Hud, DrawsAButtonsPictureOnlyOnWhatCanBeTouched) {
    std::set<Ref<Sprite>> buttons;
    for (const char* colour : {"green", "blue", "yellow", "orange", "red", "purple", "teal", "grey"})
        buttons.insert(Resources::Load<Sprite>(std::string("icons/ui#button_") + colour));
    ASSERT_FALSE(buttons.contains(nullptr));
    Play();
    int looked = 0;
    const Ref<UIBootyCollection> meter = FindObjectOfType<UIBootyCollection>();
    const Ref<UIFeverController> fever = FindObjectOfType<UIFeverController>();
    ASSERT_TRUE(meter && fever);
    for (const GameObject* hud : {&Hub().m_uiGameRunning->Owner(), &meter->Owner(), &fever->Owner()}) {
        for (const Ref<Image>& image : hud->GetComponentsInChildren<Image>(true)) {
            ++looked;
            if (buttons.contains(image->GetSprite())) {
                EXPECT_TRUE(image->GetComponentInParent<Button>()) << image->Owner().Name() << " looks like a button";
            }
        }
    }
    EXPECT_GT(looked, 10) << "hidden parts too";
}

} // namespace
} // namespace game
