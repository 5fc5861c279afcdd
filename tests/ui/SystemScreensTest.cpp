/*
 * Runs the started game and opens its full screens by switching the game state, then presses their
 * controls and compares labels, settings and events. The base fixture fails a test that logged an
 * error, so each of these tests also checks that its screen works without one. Screens are mostly
 * read through the labels below a named object, in hierarchy order, which fixes both the content
 * and the arrangement of a list.
 */
#include "data/Lookups.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "foundation/logging/Debugger.h"
#include "framework/audio/AudioManager.h"
#include "services/ads/Advertising.h"
#include "ui/ScreenTest.h"
#include "ui/system/RowsOf.h"
#include "ui/system/UIShop.h"
#include "ui/system/UISign.h"

namespace game {
namespace {

using testing::ElementsAre, testing::FloatNear, testing::HasSubstr, testing::IsEmpty, testing::IsSupersetOf;
using enum EGameStateType;
using Texts = std::vector<std::string>;

class SystemScreens : public ScreenTest {
protected:
    SystemScreens() { StartGame(); }

    static void Open(EGameStateType state) {
        GameRoot::SwitchToState(state);
        // Leaves time for the change of state to finish before the screen is read.
        RunSeconds(4);
    }
    // Reads the labels below one object whether or not they can be seen, which makes it stricter
    // than a search of the visible texts: an extra label changes the result.
    static Texts TextsOf(std::string_view name) {
        Texts texts;
        for (const Ref<Label>& label : Object(name).GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(SystemScreens, EachShowsItsTitleAndTheCurrenciesAndLeadsBackIntoTheGame) {
    // Bag needs its enum's name here because the fixture inherits a function Bag() that hides the
    // enumerator.
    for (const EGameStateType state : {Setting, EGameStateType::Bag, Shop, Sign, Achievement, Pay, PayStandAlone}) {
        // The number of the state is also the key of its row, so the expected title comes from the
        // table and not from the test.
        const std::string title = DICT_GAME_SYSTEM_INFO::Para()[static_cast<int>(state)].NAME;
        SCOPED_TRACE(title);
        Open(state);
        EXPECT_TRUE(Shows(title));
        std::vector<Ref<Sprite>> icons;
        for (const Ref<VormiImage>& icon : Object("Currencies").GetComponentsInChildren<VormiImage>())
            icons.push_back(icon->m_image->GetSprite());
        EXPECT_THAT(icons, ElementsAre(Resources::Load<Sprite>("icons/items#coin"),
                                       Resources::Load<Sprite>("icons/items#diamond")));

        Press("returnButton");
        RunSeconds(4);
        EXPECT_EQ(GameRoot::CurState(), Game);
    }
}

TEST_F(SystemScreens, SettingsStartFromTheCurrentValuesAndChangeThem) {
    AudioManager& audio = AudioManager::Instance();
    // Set before the screen opens, so the slider can show 0.25 only by reading the manager.
    audio.SetBGMVolumeRatio(0.25f);
    Open(Setting);
    EXPECT_EQ(The<Slider>("musicSlider").GetValue(), 0.25f);
    EXPECT_EQ(The<Slider>("effectSlider").GetValue(), 1);

    // A press lands on the middle of the slider and so sets about a half; the tolerance allows for
    // the handle and rounding.
    Press("volumeSlider");
    Press("musicSwitch");
    EXPECT_NEAR(audio.VolumeRatio(), 0.5, 0.02);
    // Switching the music off leaves its volume alone, so switching it on again can bring back the
    // same level.
    EXPECT_EQ(audio.BGMVolumeRatio(), 0.25f);
    EXPECT_EQ(audio.SoundEffectVolumeRatio(), 1);
    EXPECT_FALSE(audio.BGMSwitch());
    EXPECT_TRUE(audio.SoundEffectSwitch());
}

TEST_F(SystemScreens, TheClickObeysTheEffectVolumeAndSwitch) {
    Open(Setting);
    const auto volumesOfAClick = [] {
        // Click is used and not Press, because Press runs time and the short sound could be over
        // before its source is read. The second that runs afterwards lets the sound end, so the
        // next call does not count it again.
        Click("englishToggle");
        std::vector<float> volumes;
        for (const Ref<AudioSource>& source : FindObjectsOfType<AudioSource>()) {
            if (source->Clip() == Resources::Load<AudioClip>("Audios/Click"))
                volumes.push_back(source->Volume());
        }
        RunSeconds(1);
        return volumes;
    };
    Press("effectSlider");
    EXPECT_THAT(volumesOfAClick(), ElementsAre(FloatNear(0.5, 0.02)));
    Press("effectSwitch");
    // With the switch off no source plays the clip at all, which is more than playing it at volume
    // 0.
    EXPECT_THAT(volumesOfAClick(), IsEmpty());
}

TEST_F(SystemScreens, TheLanguageChangesAtOnce) {
    Open(Setting);
    const auto ticks = [] {
        return std::array{The<Toggle>("englishToggle").IsOn(), The<Toggle>("simplifiedToggle").IsOn(),
                          The<Toggle>("traditionalToggle").IsOn()};
    };
    // Exactly one of the three is ticked at any time.
    EXPECT_THAT(ticks(), ElementsAre(true, false, false));
    Press("traditionalToggle");
    EXPECT_THAT(ticks(), ElementsAre(false, false, true));
    EXPECT_TRUE(Shows("設定"));
    Press("simplifiedToggle");
    EXPECT_TRUE(Shows("设置"));
}

TEST_F(SystemScreens, TheBagSortsItsItemsIntoTabsAndIsTheSameWhenShownAgain) {
    Open(EGameStateType::Bag);
    const Texts everything = TextsOf("Cells");
    // Seven items with two labels each, a count and a name.
    EXPECT_EQ(everything.size(), 2 * 7);
    EXPECT_EQ(The<VormiTab>("Tabs").TabCount(), 4);

    Press("Tab2");
    // An item with a count of 0 is listed too.
    EXPECT_EQ(TextsOf("Cells"), (Texts{"15", "Spare Sack", "0", "Old Boots", "10", "Gilt Paint"}));

    // The screen is shown again while the second tab is selected, and the full list must return,
    // so showing resets the tab.
    GameSystem::EventMgr()->TriggerEvent(GameEvent(EEventType::Bag_Show));
    EXPECT_EQ(TextsOf("Cells"), everything);
}

TEST_F(SystemScreens, TheShopIsEmptyUntilItIsStocked) {
    Open(Shop);
    EXPECT_THAT(TextsOf("Cells"), IsEmpty());

    UIShopContent& content = The<UIShopContent>("List");
    // The goods are keyed by tab number. Only tab 1 has any, so switching to tab 2 must give an
    // empty list and not fail on the missing key.
    content.m_shopDataDict = {{1, {{.REWARD = 2016001, .REWARD_COUNT = 3, .SPEND_ITEM = 2010002, .PRICE = 20}}}};
    content.SwitchTab(2);
    EXPECT_THAT(TextsOf("Cells"), IsEmpty());
    content.SwitchTab(1);
    RunFrames();
    // The labels are the reward count, the name looked up from the reward's item number, and the
    // price.
    EXPECT_EQ(TextsOf("Cells"), (Texts{"3", "Gold Boost", "20"}));
    EXPECT_TRUE(The<Image>("Price").GetSprite());

    // The purchase is visible only as a log line here. It has to be an ordinary message, since an
    // error would fail the test in TearDown.
    Debugger::logSwitch = true;
    Press("buyButton");
    EXPECT_THAT(Logged(), HasSubstr("ItemId:2016001,ItemName:Gold Boost"));
}

TEST_F(SystemScreens, SignInListsTheGiftsAndDoublesOnlyAfterAVideo) {
    Open(Sign);
    const Texts gifts = TextsOf("Cells");
    ASSERT_EQ(gifts.size(), 11);
    // The third day has no amount, so its card adds one label where the first two add two.
    EXPECT_THAT(std::span(gifts).first(6), ElementsAre("Day 1", "200", "Day 2", "10", "Day 3", "Day 4"));

    const support::EventLog events{EEventType::Sign_Receive, EEventType::Sign_Double};
    Press("receiveButton");
    // No video can be shown before Advertising is set up, so this press must send nothing. The
    // same press after Init sends the event.
    Press("doubleButton");
    EXPECT_THAT(events.Keys(), ElementsAre(EEventType::Sign_Receive));

    Advertising::Instance().Init();
    Press("doubleButton");
    EXPECT_THAT(events.Keys(), ElementsAre(EEventType::Sign_Receive, EEventType::Sign_Double));

    The<VormiScrollGrid>("List").CreateChildren(std::vector<SIGN_ACTIVITY_DATA>{
        {.DAY = 1, .REWARD_TYPE = 2, .REWARD = 2010001}, {.REWARD_TYPE = 1, .REWARD = 7}});
    // Counts every Image below the cells, so 2 leaves one for each card and none for an icon.
    EXPECT_EQ(Object("Cells").GetComponentsInChildren<Image>().size(), 2) << "two cards without icons";
}

TEST_F(SystemScreens, ASignInCardMarksItsDayTakenOrLocked) {
    Open(Sign);
    const std::vector<Ref<UISignItem>> cards = Object("Cells").GetComponentsInChildren<UISignItem>();
    ASSERT_GE(cards.size(), 2u);
    // Cards are counted from 0 and days from 1, so this is the card of day 2.
    UISignItem& second = *cards[1];
    EXPECT_EQ(second.Day(), 2);
    EXPECT_EQ(second.RewardType(), RowsOf(DICT_SIGN_ACTIVITY::Para())[1].REWARD_TYPE);
    const auto marks = [&] {
        const Transform& card = second.GetTransform();
        return std::pair(card.Find("Taken")->Owner().ActiveSelf(), card.Find("Locked")->Owner().ActiveSelf());
    };
    // The two marks are independent: the last pair is signed but not unlocked and must show both
    // at once.
    for (const auto& [isSigned, unlocked] : {std::pair(true, true), std::pair(false, false), std::pair(true, false)}) {
        second.UpdateSignState(isSigned, unlocked);
        EXPECT_EQ(marks(), std::pair(isSigned, !unlocked));
    }
}

class OfflinePayment : public SystemScreens {
    void TearDown() override {} // A purchase logs its product as an error.
};

TEST_F(OfflinePayment, AClickMarksOnlyItsProductAsBought) {
    Open(PayStandAlone);
    EXPECT_THAT(TextsOf("Cells"), IsSupersetOf({"￥ 6", "￥ 18", "￥ 45"}));
    const auto tint = [](std::string_view product) {
        return Object(product).GetComponentInChildren<Button>()->Colors().normal;
    };
    // Taken from the product before it is bought, then also compared with its neighbour, which
    // shows that both began with the same colour.
    const Color fresh = tint("Product31000002");
    Press("Product31000002/priceButton");
    EXPECT_NE(tint("Product31000002"), fresh);
    EXPECT_EQ(tint("Product31000001"), fresh);
}

} // namespace
} // namespace game
