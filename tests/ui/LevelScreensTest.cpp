/*
 * Checks the screens around a level by playing them: upgrades, boosts and notices before the
 * start, the restart, the home list, and smaller parts such as the chapter strip, item counts and
 * text effects. Most tests use a fixture that starts the second level with the guide finished,
 * then change the player's data directly and press buttons by name. Time passes only as the test
 * runs frames or seconds, so waits are part of what is checked. Tests that need an earlier moment
 * or a bare canvas build on the plain screen fixture instead.
 */
#include "ScreenTest.h"

#include "engine/core/Files.h"
#include "engine/ui/controls/Slider.h"
#include "framework/helpers/DoubleTool.h"
#include "framework/scenes/LoadingCurtain.h"
#include "gameplay/level/GameController.h"
#include "gameplay/level/RuntimeLevelData.h"
#include "player/save/GameSaverStorage.h"
#include "services/analytics/GameDataManager.h"
#include "ui/ScreenTools.h"
#include "ui/hud/UIItem.h"
#include "ui/level/ChapterIcon.h"
#include "ui/level/UIGameFinish.h"
#include "ui/level/UILevelItem.h"
#include "ui/level/UpgradeTrack.h"
#include "ui/text/VormiTextLocalization.h"

namespace game {
namespace {

constexpr int kSecondLevelId = 1020100;

class BetweenLevels : public ScreenTest {
protected:
    BetweenLevels() {
        StartLevel(kSecondLevelId);
        // With the guide finished, pressing start can lead straight to the running phase. A test
        // of the guide has to clear m_alreadyGuide again.
        Player().m_guideManager.FinishGuide();
        RunSeconds(1);
    }

    // The gold goes straight into the bag, so the screen is refreshed by hand before a test looks
    // at its cards.
    static void GiveGold(double gold) {
        Bag().AddItem(EItemId::Gold, gold);
        Hub().m_uiGameStart->RefreshGoldBtn();
    }
    static bool CanUpgrade(std::string_view card) { return The<Button>(card).Interactable(); }
    // A price counts as shown in coins if an image below the card belongs to an object called
    // "Coin".
    static bool ShowsCoin(std::string_view card) {
        return std::ranges::any_of(The<Button>(card).GetComponentsInChildren<Image>(),
                                   [](const Ref<Image>& image) { return image->Owner().Name() == "Coin"; });
    }
    static bool RunUntilPhase(EGamePhaseState phase) {
        return RunUntil([phase] { return Hub().m_phaseController.CurrentPhase() == phase; }, 5);
    }
};

TEST_F(BetweenLevels, AnUpgradeIsPaidForAndGreysWhatIsThenTooDear) {
    const int crew = Player().m_tab.GetRobborCount();
    const double price = Player().m_tab.RobborCount_UpgradeNeedGold();
    // Enough for either card but not for both. With both prices at 100 this is 101, and the crew's
    // 100 leaves 1. What is left stays below the speed price as long as the crew costs more than
    // 1.
    const double gold = std::max(price, Player().m_tab.TransportSpeed_UpgradeNeedGold() + 1);
    // The bag is still empty, so a tap on the card must change nothing.
    Tap(ScreenRect("upgradeCrewButton").Center());
    EXPECT_EQ(Player().m_tab.GetRobborCount(), crew);
    GiveGold(gold);
    EXPECT_TRUE(CanUpgrade("upgradeSpeedButton"));

    Press("upgradeCrewButton");
    EXPECT_GT(Player().m_tab.GetRobborCount(), crew);
    EXPECT_EQ(Bag().GetItemCount(EItemId::Gold), gold - price);
    EXPECT_TRUE(Shows("Lv.2"));
    EXPECT_FALSE(CanUpgrade("upgradeSpeedButton"));
    // Being grey shows as a material on the card's image, apart from the button no longer being
    // interactable.
    EXPECT_TRUE(The<Image>("upgradeSpeedButton").GetMaterial());
    // The row's ID is read after the upgrade, so the report names the step that was reached. Only
    // the end of the line is compared, and exactly one match also proves that the tap without gold
    // reported nothing.
    const std::string report = Format("Gold, {0}, Upgrade, RobberCount_{1})", price, Player().m_tab.m_ROBBOR_COUNT->ID);
    EXPECT_THAT(DesktopAnalyticsRecord().Lines(), testing::Contains(testing::EndsWith(report)).Times(1));
}

TEST_F(BetweenLevels, EveryStepOfATrackReadsTidilyAndTheLastSaysMax) {
    // The gold has to outlast both tracks, since each step below asserts that the card can still
    // be bought.
    GiveGold(1e12);
    for (const auto& [card, type] : {std::pair{"upgradeSpeedButton", EUpgradeLevelType::TransportSpeed},
                                     {"upgradeGoldButton", EUpgradeLevelType::GoldMutil}}) {
        // The track is looked up afresh in each round, because the click below moves it on by a
        // step. A click without effect would keep this loop going.
        while (UpgradeTrack::Of(type)->hasNextLevel) {
            ASSERT_LE(UpgradeTrack::Of(type)->gain.size(), 6) << UpgradeTrack::Of(type)->gain;
            ASSERT_TRUE(CanUpgrade(card));
            ASSERT_TRUE(ShowsCoin(card));
            // Raising the click directly skips the pointer and any waiting, which keeps a long
            // track quick to walk through.
            The<Button>(card).OnClick().Raise();
        }
        EXPECT_FALSE(CanUpgrade(card));
        EXPECT_FALSE(ShowsCoin(card)) << "Max is no price";
    }
    EXPECT_TRUE(Shows("Max"));
}

TEST_F(BetweenLevels, GoldPricesAreInCoinsAndNotInDollars) {
    const std::string price = DoubleTool::ToStringUnit(Player().m_tab.RobborCount_UpgradeNeedGold());
    EXPECT_TRUE(Shows(price));
    EXPECT_TRUE(ShowsCoin("upgradeCrewButton"));
    for (const std::string& text : playtest::VisibleTexts())
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("$")));
}

TEST_F(BetweenLevels, ABoostIsGrantedAtOnceAndShown) {
    Press("speedBoostButton");
    Press("getBoostButton");
    EXPECT_EQ(Bag().GetItemCount(EItemId::CarrySpeedItem), 1);
    EXPECT_TRUE(Shows("Speed +50%"));
    EXPECT_FALSE(Shows("Gold +50%"));
    EXPECT_TRUE(CanPress("startButton"));
    // This fixture does not turn developer mode on, so the debug button must be out of reach.
    EXPECT_FALSE(CanPress("debugButton"));
}

// A piece short of the goal, the screen's bar stops clearly before its end and its figure below 100; the goal's last
// piece fills it.
TEST_F(BetweenLevels, ItsBarLooksFullOnlyAtTheGoal) {
    const std::vector<LevelData_Booty>& loot = Hub().m_runtimeLevelData->m_levelDatas->m_bootys;
    const int goal = Hub().m_bootyCount.GoalCount();
    // With a goal of 1, the round that is a piece short would have no pieces at all.
    ASSERT_GT(goal, 1);
    ObjLevel& level = *Hub().m_levelData;
    const Slider* bar = nullptr;
    // The flag makes the search take in inactive children as well, and the slider is then picked
    // by its owner's name.
    for (const Ref<Slider>& slider : Hub().m_uiGameStart->GetComponentsInChildren<Slider>(true))
        bar = slider->Owner().Name() == "Collected" ? &*slider : bar;
    ASSERT_TRUE(bar);
    for (const int pieces : {goal - 1, goal}) {
        SCOPED_TRACE(pieces);
        // The collection is rebuilt from the first entries of the level's own loot. The share must
        // then be worked out again before Show, which draws from the updated data.
        level.m_collectionBootys.clear();
        for (int one = 0; one < pieces; ++one)
            level.m_collectionBootys.push_back(loot[one].m_bootyIndexId);
        Hub().m_runtimeLevelData->UpdateCollectionPrecent();
        Hub().m_uiGameStart->Show(level);
        RunFrames();
        if (pieces < goal) {
            // The bar is held back further than the figure. At 39 pieces of 40 the share is 97.5
            // percent: the text reads 97%, while the bar may not pass 0.95.
            EXPECT_LE(bar->GetValue(), 0.95f);
            EXPECT_TRUE(Shows(fmt::format("{}%", pieces * 100 / goal)));
        } else {
            EXPECT_EQ(bar->GetValue(), 1);
            EXPECT_TRUE(Shows("100%"));
        }
    }
}

TEST_F(BetweenLevels, AGrantedBossIsPresentedOnce) {
    Player().m_playerUseBoss.m_unlockBossItemId = 2014101;
    Hub().ShowTab();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Big Bruno"));
    Press("getBossButton");
    // Taking the boss must use up the grant, so that the same call now presents nothing.
    Hub().ShowTab();
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("Big Bruno"));
}

TEST_F(BetweenLevels, ThePoliceNoticeCannotBeClosedInItsFirstSecond) {
    Player().m_guideManager.m_unlockPolice = true;
    Click("startButton");
    ASSERT_TRUE(RunUntilPhase(EGamePhaseState::Guide));
    RunSeconds(0.5);
    // About half a second into the guide phase this press comes too early, and the flag shows that
    // the notice is still pending. No wait stands before the second press, so that one relies on
    // the time that passes within Press.
    Press("closePoliceButton");
    EXPECT_TRUE(Player().m_guideManager.m_unlockPolice);
    Press("closePoliceButton");
    EXPECT_FALSE(Player().m_guideManager.m_unlockPolice);
    EXPECT_TRUE(RunUntilPhase(EGamePhaseState::Gaming));
}

TEST_F(BetweenLevels, TheFirstGuideGoesBeforeAPoliceNoticeAndRunsOnce) {
    // Undoes what the fixture's constructor did, so that guide and notice are both due at the same
    // start.
    Player().m_guideManager.m_alreadyGuide = false;
    Player().m_guideManager.m_unlockPolice = true;
    Click("startButton");
    ASSERT_TRUE(RunUntilPhase(EGamePhaseState::Guide));
    // Longer than the second in which a notice refuses to close. A notice on the screen could be
    // closed by now, so an unreachable button means that it is not up.
    RunSeconds(1.5);
    EXPECT_FALSE(CanPress("closePoliceButton"));
    Press("guideMask");

    ASSERT_TRUE(RunUntilPhase(EGamePhaseState::Gaming));
    EXPECT_TRUE(Player().m_guideManager.m_alreadyGuide);
    EXPECT_TRUE(Player().m_guideManager.m_unlockPolice) << "the notice waits for the next level";
}

TEST_F(BetweenLevels, ComesBackAfterARestart) {
    const Ref<GameController> firstRun = GameController::Instance();
    Click("startMask");
    ASSERT_TRUE(RunUntilPhase(EGamePhaseState::Gaming));
    RunSeconds(0.5);
    Click("restartButton");
    // Waiting for the first controller to go keeps the start button of the old run from counting
    // as the new one.
    EXPECT_TRUE(RunUntil([&] { return !firstRun && CanPress("startButton"); }));
}

// Built on the plain fixture, because the constructor of BetweenLevels waits a second and the
// screen would already be in place.
TEST_F(ScreenTest, TheStartAreaTakesNoPressBegunBeforeTheScreenHadSprungIn) {
    StartLevel(kSecondLevelId);
    Player().m_guideManager.FinishGuide();
    // The loading screen has gone, and the screen is still coming in.
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("startMask") && !FindObjectOfType<LoadingCurtain>(); }));
    const Vec2 middle = ScreenRect("startMask").Center();
    // A drag from a point to itself presses there and holds. The press thus begins while the
    // screen is coming in, and the release follows two seconds later, when it has arrived.
    Drag(middle, middle);
    RunSeconds(2);
    Release();
    RunSeconds(1);
    EXPECT_TRUE(CanPress("startButton")) << "the screen has closed";

    // A fresh tap on the same spot must work, so the early press has not left the area dead.
    Tap(middle);
    EXPECT_TRUE(RunUntil([] { return Hub().m_phaseController.CurrentPhase() == EGamePhaseState::Gaming; }, 5));
}

TEST_F(BetweenLevels, ReadsOnASmallScreenInEveryLanguage) {
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::SIMPLIFIED_CHINESE, LANGUAGE::TRADITIONAL_CHINESE}) {
        SCOPED_TRACE(EnumName(language));
        VormiTextLocalization::SetLanguage(language);
        // The screen is already open, so it gets frames to take up the new language before its
        // texts are measured.
        RunFrames();
        ExpectTextsOfAtLeast(OnScreen::Under(Hub().m_uiGameStart->GetTransform()));
    }
}

TEST_F(BetweenLevels, HomeListsTheLevelsByIdAndStartsOnlyAnOpenOne) {
    // Turned round so that a sorted list on the home screen cannot simply come from the order in
    // which the levels are stored.
    Player().m_levelMgr.m_levels.reverse();
    Player().m_levelMgr.GetLevelData(kSecondLevelId)->m_isUnlock = true;
    Press("homeButton");
    FinishSceneChange();
    RunSeconds(0.5);

    std::vector<std::string> listed;
    for (const Ref<UILevelItem>& item : FindObjectsOfType<UILevelItem>())
        listed.push_back(item->Name());
    EXPECT_EQ(listed.size(), Player().m_levelMgr.m_levels.size());
    // The names are compared as text, which matches the order of the ids as long as these have
    // equally many digits.
    EXPECT_TRUE(std::ranges::is_sorted(listed));
    EXPECT_FALSE(Object("Level1020101").GetComponentInChildren<Button>()->Interactable());
    Click("Level1020100/playButton");
    EXPECT_TRUE(RunUntil([] { return CanPress("startButton"); }));
}

/// A save of gold as large as a double goes, either way.
class HugeGold : public ScreenTest, public testing::WithParamInterface<double> {};

TEST_P(HugeGold, ReadsShortOnTheScreensBetweenLevels) {
    // Doubled braces are fmt's way to write a single one. The parameter goes in twice, as the gold
    // in the bag and as the gold gathered in the level, since the two screens show one each.
    const std::string save = fmt::format(R"({{"m_bag":{{"m_items":[{{"m_id":2010001,"m_count":{0}}}]}},)"
                                         R"("m_levelMgr":{{"m_levels":[{{"m_chapterId":{1},"m_isUnlock":true,)"
                                         R"("m_gold":{{"m_accumulativeGold":{0}}}}}]}}}})",
                                         GetParam(), kSecondLevelId);
    // Replace returns something that is false on success. The save has to be in place before
    // StartLevel, which is to load it.
    ASSERT_FALSE(Files::Replace(GameSaverStorage::GetSaveDataPath(), save));
    StartLevel(kSecondLevelId);
    RunSeconds(1);
    ASSERT_EQ(Bag().GetItemCount(EItemId::Gold), GetParam());
    const auto expectShortFigures = [] {
        for (const std::string& text : playtest::VisibleTexts()) {
            if (std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                // The size is in bytes. The longest figure expected here, "-100dt", takes 6.
                EXPECT_LE(text.size(), 7) << text;
            }
        }
    };
    // The unit dt stands for 1e306, so 1e308 reads as 100 of them.
    const std::string gold = GetParam() > 0 ? "100dt" : "-100dt";
    EXPECT_TRUE(Shows(gold));
    expectShortFigures();

    Press("homeButton");
    FinishSceneChange();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows(gold)) << "the level's own gold";
    expectShortFigures();
}

INSTANTIATE_TEST_SUITE_P(, HugeGold, testing::Values(1e308, -1e308));

TEST_F(ScreenTest, TheChapterStripMarksTheLevelAfterOneThatGrantsABoss) {
    RowMap<LEVEL_DATA> levels;
    const auto add = [&](std::vector<int32_t> chapter, int bossItem) {
        // The key is the number of rows so far, which gives 0, 1, 2 and so on in the order of the
        // calls.
        levels.Add({static_cast<int32_t>(levels.Count()), LEVEL_DATA{.UNLOCK_BOSS = bossItem, .CHAPTER = chapter}});
    };
    add({1, 1}, 2014101);
    add({2, 1}, 2014101);
    add({2}, 0);
    add({2, 2}, 77);
    add({2, 3}, 0);
    // Chapter 2 at its second level gives three icons, the first two reached. The row {2} has no
    // level number and gets no icon, nor does it part {2, 1} from {2, 2}, which is marked for the
    // boss granted before it. The grant of {1, 1} does not carry over into chapter 2, and the 77
    // of {2, 2} does not count as a boss.
    EXPECT_EQ(ChapterStrip(levels, 2, 2), (std::vector<ChapterIconData>{{true, false}, {true, true}, {false, false}}));
}

TEST_F(ScreenTest, TheFirstTwoChaptersEndInABossMark) {
    StartSystems();
    for (const int chapter : {1, 2})
        EXPECT_TRUE(ChapterStrip(DICT_LEVEL::Para(), chapter, 1).back().m_hasEvent_Boss) << chapter;
}

TEST_F(ScreenTest, AnItemShowsItsCountAndTurnsGreyAsAWhole) {
    Show(R"(
      - name: Item
        UIItem: {icon: Icon, countTx: Count, gray: materials/Gray}
        children: [{template: ui/Icon, name: Icon}, {template: ui/Label, name: Count}]
)");
    UIItem& item = The<UIItem>("Item");
    item.UpdateCount(ObjItem(EItemId::Gold, 12500));
    EXPECT_TRUE(Shows("12.5K"));
    // The second round proves that the material is taken off again from both the icon and the
    // count.
    for (const bool grey : {true, false}) {
        item.SetUIGray(grey);
        EXPECT_EQ(static_cast<bool>(The<Image>("Icon").GetMaterial()), grey);
        EXPECT_EQ(static_cast<bool>(The<Label>("Count").GetMaterial()), grey);
    }
}

TEST_F(ScreenTest, TheBagAndTheNewLevelPopupOpenAndClose) {
    StartSystems();
    for (const EPopoutType type : {EPopoutType::Bag, EPopoutType::UnlockNewBooty}) {
        OpenPopup(type);
        Press("closeButton");
        EXPECT_THAT(playtest::VisibleTexts(), testing::IsEmpty());
    }
}

TEST_F(ScreenTest, TheTextEffectDrawsShadowThenOutlineBehindTheGlyphs) {
    Show(R"(
      - name: Count
        UIItemTextEffect: {outlineDistance: [1, 2], shadowDistance: [0, -5]}
)");
    UIItemTextEffect& effect = The<UIItemTextEffect>("Count");
    UiMesh mesh;
    mesh.AddQuad({{0, 0}, {10, 10}}, {}, Color::Rgb(0xFFFFFF, 0.4f));
    const std::vector<FlatVertex> glyph = mesh.TriangleList();
    // Before any colour data is set, the effect must leave the mesh at its size.
    effect.ModifyMesh(mesh);
    EXPECT_EQ(mesh.indices.size(), glyph.size());

    effect.SetColorData({.m_useOutline = true, .m_useShadow = true, .m_shadowColor = Color::Rgb(0, 0.2f)});
    effect.ModifyMesh(mesh);
    const std::vector<FlatVertex> stream = mesh.TriangleList();
    std::vector<Vec2> offsets;
    // Each copy is as long as the glyph, so the first vertex of each gives its offset. Later
    // triangles are drawn over earlier ones: first the shadow, then the four corners of the
    // outline, and the unmoved glyph on top.
    for (size_t first = 0; first < stream.size(); first += glyph.size())
        offsets.push_back(stream[first].position - glyph[0].position);
    EXPECT_EQ(offsets, (std::vector<Vec2>{{0, -5}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {0, 0}}));
    // The shadow's alpha is multiplied by the glyph's: 0.2 * 0.4 * 255 is 20.4, stored as 20. The
    // glyph keeps its own 0.4 * 255 = 102.
    EXPECT_EQ(stream.front().color.a, 20);
    EXPECT_EQ(stream.back().color.a, 102);
}

// The screens show a share of the goal cut to a whole percent, so that 100 is seen only at the goal; but a share that
// is a whole percent, as 53 pieces of a goal of 100, is that percent and not one below it.
TEST(WholePercent, CutsTheShareOfPiecesToTheWholePercentBelowIt) {
    for (int goal = 1; goal <= 1000; ++goal) {
        for (int pieces = 0; pieces <= goal; ++pieces)
            ASSERT_EQ(WholePercent(static_cast<float>(pieces) / static_cast<float>(goal)), pieces * 100 / goal)
                << pieces << " of " << goal;
    }
    // 0.29f lies slightly below 0.29, so cutting its exact product with 100 would give 28. The
    // tolerance that mends this must still leave 0.9999 at 99.
    for (const auto& [share, percent] : {std::pair{0.29f, 29}, {0.58f, 58}, {0.9999f, 99}, {1.f, 100}, {0.f, 0}})
        EXPECT_EQ(WholePercent(share), percent) << share;
}

} // namespace
} // namespace game
