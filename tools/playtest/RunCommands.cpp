/*
 * Registers the commands that let time pass, report on the game or halt it. Those that run frames
 * do so through Playtest, directly or by way of the random player, and the waiting ones take their
 * limits in seconds through Duration. Handlers without a result are wrapped by Action, so that
 * their answer is just "ok".
 */
#include "playtest/Commands.h"

#include "engine/core/Format.h"
#include "playtest/RandomPlayer.h"

namespace playtest {
namespace {

constexpr double kDefaultPatience = 120;

double Duration(const Arguments& arguments, size_t index) {
    const double seconds = arguments.Number(index);
    if (seconds < 0)
        throw CommandError("a time cannot be negative");
    return seconds;
}

// Waits for a status field to read as the wanted text: "until level 3 10" gives up after 10
// seconds, and without the last word kDefaultPatience applies.
Value RunUntil(Playtest& playtest, const Arguments& arguments) {
    const std::string& field = arguments.Word(0);
    const std::string& wanted = arguments.Word(1);
    const double patience = arguments.Count() > 2 ? Duration(arguments, 2) : kDefaultPatience;
    // A misspelt field fails at once instead of after the whole wait.
    if (!playtest.Status().Has(field))
        throw CommandError("status has no field \"" + field + '"');

    // Builds the status afresh on each call, since it changes from frame to frame.
    const auto current = [&] { return playtest.Status()[field].AsText(); };
    if (!playtest.WaitUntil([&] { return current() == wanted; }, patience))
        throw CommandError(Format("{0} is {1}, not {2}, after {3} seconds", field, current(), wanted, patience));
    return {};
}

/// One player serves a whole script, so that its moves do not repeat.
Playtest::Command PlayAtRandom(Playtest& playtest) {
    // Made once, at registration, and shared by copies of the command. It keeps a reference to the
    // playtest, so it must not be used after that is gone.
    const auto player = std::make_shared<RandomPlayer>(playtest, playtest.GetOptions().engine.seed.value_or(0));
    return [player](Playtest& game, const Arguments& arguments) {
        player->Play(Duration(arguments, 0));
        return game.Status();
    };
}

/// A command that only does something and has nothing to answer.
Playtest::Command Action(void (*act)(Playtest&, const Arguments&)) {
    return [act](Playtest& playtest, const Arguments& arguments) {
        act(playtest, arguments);
        return Value();
    };
}

} // namespace

void AddRunCommands(Playtest& playtest) {
    playtest.AddCommand("wait", 1, Action([](Playtest& game, const Arguments& args) { game.Wait(Duration(args, 0)); }));
    playtest.AddCommand("until", 3, RunUntil);
    playtest.AddCommand("random", 1, PlayAtRandom(playtest));
    playtest.AddCommand("status", 0, [](Playtest& game, const Arguments&) { return game.Status(); });
    playtest.AddCommand("stats", 0, [](Playtest& game, const Arguments&) { return game.TakeStats(); });
    playtest.AddCommand("pause", 0, Action([](Playtest&, const Arguments&) { Engine::NotifyPause(true); }));
    playtest.AddCommand("resume", 0, Action([](Playtest&, const Arguments&) { Engine::NotifyPause(false); }));
    playtest.AddCommand("quit", 0, Action([](Playtest& game, const Arguments&) { game.Quit(); }));
}

} // namespace playtest
