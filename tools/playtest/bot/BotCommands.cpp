/*
 * Offers the bot to playtest scripts as the command "bot", whose first word picks a level or the
 * campaign and whose optional second word picks how to spend. The handler turns the words into a
 * call on one shared `Bot`, then answers with the game's status and the reports of the runs just
 * played. A `BotError` from the bot passes through, so a failed call gives no answer.
 */
#include "playtest/Commands.h"

#include "engine/core/Time.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/PlaytestDevice.h"

namespace playtest {
namespace {

/// One bot serves a whole script, so that it remembers its runs.
struct Player {
    explicit Player(Playtest& playtest)
        : device(playtest), bot(device, playtest.GetOptions().engine.seed.value_or(0)) {}

    // Must stay above `bot`, whose hand keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    PlaytestDevice device;
    Bot bot;
};

double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

Value Describe(const RunReport& run) {
    return Value::Map({{"level", run.level},
                       {"upgrades", run.upgrades},
                       {"crew", run.crew},
                       {"seconds", std::lround(run.seconds)},
                       {"new_pieces", run.newPieces},
                       {"pieces", run.pieces},
                       {"goal", run.goal},
                       {"progress", run.Progress()},
                       {"gold", std::lround(run.gold)},
                       {"fever", run.fever},
                       {"crashed", run.crashed}});
}

ESpending SpendingOf(const Arguments& arguments) {
    if (arguments.Count() < 2)
        return ESpending::Cheapest;
    if (arguments.Word(1) == "gold")
        return ESpending::GoldTrack;
    if (arguments.Word(1) == "novice")
        return ESpending::Novice;
    throw CommandError("the bot plays as a good player, or spends on \"gold\", or plays as a \"novice\"");
}

Value PlayLevel(Playtest& playtest, Bot& bot, ESpending spending) {
    bot.PlayLevel(spending);
    Value answer = playtest.Status();
    answer.Set("run", Describe(bot.Runs().back()));
    return answer;
}

Value PlayCampaign(Playtest& playtest, Bot& bot, ESpending spending) {
    const double start = Time::Real();
    // Marks where this call's runs begin: with 3 earlier runs and 10 at the end, the history holds
    // 7. It is empty if the campaign was already won.
    const size_t earlierRuns = bot.Runs().size();
    bot.PlayCampaign(spending);

    Value history = Value::List();
    for (const RunReport& run : std::span(bot.Runs()).subspan(earlierRuns))
        history.Append(Describe(run));
    Value answer = playtest.Status();
    answer.Set("runs", history.Items().size());
    answer.Set("minutes", Hundredths((Time::Real() - start) / 60));
    answer.Set("history", history);
    return answer;
}

} // namespace

void AddBotCommands(Playtest& playtest) {
    // Copies of the handler share this one `Player`, which is made when the command is added, so
    // the seed is read then.
    playtest.AddCommand("bot", 2, [player = std::make_shared<Player>(playtest)](Playtest& game, const Arguments& args) {
        const ESpending spending = SpendingOf(args);
        InputFeed::ReleaseAll();
        if (args.Word(0) == "level")
            return PlayLevel(game, player->bot, spending);
        if (args.Word(0) == "campaign")
            return PlayCampaign(game, player->bot, spending);
        throw CommandError("the bot plays a \"level\" or the \"campaign\"");
    });
}

} // namespace playtest
