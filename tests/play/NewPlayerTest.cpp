/*
 * Has a bot play the game from an empty data folder, then starts it again on the same folder and
 * expects the same progress. Most tests send a script to RunPlaytest and read its answers by
 * index, negative ones counting from the end. The last one runs the game and the bot in this
 * process, with real pointer events on a virtual display, and uses RunPlaytest only for the
 * return.
 */
#include "support/PlaytestProgram.h"

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/render/Screen.h"
#include "engine/window/Window.h"
#include "player/GameSaver.h"
#include "playtest/bot/Bot.h"
#include "support/VirtualDisplay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace playtest {
namespace {

constexpr int kSecondLevel = 1020100;
// Ends in `screen` and `status`, as the first run's script does, so that answers -2 and -1 of both
// runs can be compared.
const std::string kComeBack = "until phase Preparation\nwait 3\nscreen\nstatus\n";

struct Language {
    const char* locale;
    const char* secondLevelName;
};

// GoogleTest finds this by argument-dependent lookup and prints the locale for a parameter instead
// of its raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.locale;
}

class NewPlayer : public testing::TestWithParam<Language> {};

TEST_P(NewPlayer, PlaysTwoLevelsQuitsAndComesBackToTheSameProgress) {
    const Files::TemporaryFolder data;
    const Launch launch{.dataFolder = data.Path(), .locale = GetParam().locale};
    // Each command has one answer, waits included: 0 and 3 are the bot's levels, 2 and 5 the
    // screens, and 6, or -1, the status.
    const Outcome first = RunPlaytest("bot level\nwait 2\nscreen\nbot level\nwait 3\nscreen\nstatus\n", launch);
    ASSERT_EQ(first.exitCode, 0) << first.answers;

    const Value afterTutorial = first.Answer(0);
    EXPECT_EQ(afterTutorial["run"]["level"].AsInt(), game::kFirstLevelId);
    EXPECT_EQ(afterTutorial["level"].AsInt(), kSecondLevel);
    EXPECT_THAT(first.Answer(2)["texts"].Items(), testing::Contains(Value(GetParam().secondLevelName)));

    const Value afterSecond = first.Answer(3);
    EXPECT_GT(afterSecond["crew"].AsInt(), afterTutorial["crew"].AsInt());
    EXPECT_GT(afterSecond["run"]["new_pieces"].AsInt(), 10);
    EXPECT_GT(afterSecond["gold"].AsInt(), 0);
    EXPECT_EQ(first.Answer(-1)["errors"].AsInt(), 0);

    const Outcome second = RunPlaytest(kComeBack, launch);
    EXPECT_EQ(ToJson(second.Answer(-1)), ToJson(first.Answer(-1)));
    EXPECT_EQ(ToJson(second.Answer(-2)), ToJson(first.Answer(-2)));
}

INSTANTIATE_TEST_SUITE_P(, NewPlayer,
                         testing::Values(Language{"en_GB.UTF-8", "Daisy Lane"}, Language{"zh_CN.UTF-8", "雏菊小巷"}));

TEST(Bot, TakesOverWhereverTheGameWasLeft) {
    // The third case presses without releasing, so the bot takes over in the middle of play with a
    // finger still down.
    for (const char* left : {"click homeButton", "click shopButton", "click startButton\nwait 9\npress 100 500",
                             "click startButton\nwait 9\nclick restartButton"}) {
        const Outcome outcome = RunPlaytest(fmt::format("bot level\nwait 2\n{}\nbot level\n", left));
        ASSERT_EQ(outcome.exitCode, 0) << left << '\n' << outcome.answers;
        EXPECT_GT(outcome.Answer(-1)["run"]["new_pieces"].AsInt(), 10) << left;
        EXPECT_EQ(outcome.Answer(-1)["errors"].AsInt(), 0) << left;
    }
}

TEST(Seed, DecidesTheWholeGame) {
    const std::string script = "bot level\nbot level\nscreen\n";
    const Outcome first = RunPlaytest(script, {.seed = 5});
    ASSERT_EQ(first.exitCode, 0) << first.answers;
    EXPECT_EQ(RunPlaytest(script, {.seed = 5}).answers, first.answers);
    // Without a seed that gives other answers, the equality above could hold merely because the
    // seed had no effect.
    EXPECT_NE(RunPlaytest(script, {.seed = 6}).answers, first.answers);
}

/// The game's own window, with the X server's pointer for a finger.
class Desktop final : public Device {
public:
    void RunFrame() override { m_window.RunFrame(); }
    // Flips y, which the game counts from the bottom and the X server from the top: on a screen
    // 1000 high, 100 becomes 900.
    void Press(Vec2 point) override {
        Pointer(fmt::format("search --name Tovalund mousemove --window %1 {:.0f} {:.0f} mousedown 1", point.x,
                            Screen::Size().y - point.y));
    }
    void Release() override { Pointer("mouseup 1"); }

private:
    // A failed ASSERT returns from this function alone, which must be void for it; the test is
    // marked as failed but the caller goes on.
    static void Pointer(const std::string& commands) { ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    // Declared before the window because members are built in order and destroyed in reverse: the
    // display must be there before the window opens and until it has closed.
    support::VirtualDisplay m_display;
    Window m_window{"Tovalund"};
};

TEST(LongNewPlayer, PlaysTwoLevelsInTheRealWindowAndComesBack) {
    const Files::TemporaryFolder data;
    Desktop desktop;
    game::StartGame({.dataFolder = data.Path(), .seed = 1});
    Bot bot(desktop, 1);
    EXPECT_NO_THROW(bot.PlayLevel(); bot.PlayLevel());
    const game::ObjPlayer& player = game::GameSaver::Instance().Recoder;
    // Gold and level are copied before the game quits, to be compared with what the next run loads
    // from the folder.
    const double gold = player.m_bag.GetItemCount(game::EItemId::Gold);
    const int level = player.m_levelMgr.m_lastSelectLevel;
    Engine::Quit();

    EXPECT_EQ(Log::ErrorCount(), 0);
    // Asserted, not expected, because `back()` below needs a run to refer to.
    ASSERT_EQ(bot.Runs().size(), 2);
    const RunReport& second = bot.Runs().back();
    EXPECT_EQ(second.level, kSecondLevel);
    EXPECT_GT(second.upgrades, 0);
    EXPECT_GT(second.newPieces, 0);

    const Value status = RunPlaytest(kComeBack, {.dataFolder = data.Path()}).Answer(-1);
    EXPECT_EQ(status["level"].AsInt(), level);
    EXPECT_EQ(status["gold"].AsDouble(), gold);
    EXPECT_EQ(status["crew"].AsInt(), second.crew);
}

} // namespace
} // namespace playtest
