#pragma once

#include "playtest/bot/Spending.h"

#include <vector>

namespace playtest {

/// How one run of a level went.
struct RunReport {
    int level = 0;
    int upgrades = 0; ///< Bought before it.
    int crew = 0;
    double seconds = 0; ///< While the car drove and waited for its crew.
    int newPieces = 0;
    int pieces = 0; ///< Of the level, collected so far.
    int goal = 0;   ///< The pieces that open the next level.
    double gold = 0;
    bool fever = false;
    bool crashed = false;

    /// The share of the goal collected, rounded down to hundredths: 1 only once the next level opens.
    double Progress() const;
};

/// Plays the game as a person does: by touch alone, on what the screen shows. Whatever cannot be done within a
/// person's patience throws a `BotError`.
class Bot {
public:
    Bot(Device& device, uint64_t seed) : m_hand(device, seed) {}

    /// Plays the level that is running, or else the furthest open one, up to the start of the next.
    void PlayLevel(ESpending spending = ESpending::Cheapest);
    /// Plays until the last level's threshold is met.
    void PlayCampaign(ESpending spending = ESpending::Cheapest);

    /// Every run that this bot has finished.
    const std::vector<RunReport>& Runs() const { return m_runs; }

private:
    void EnterLevel();
    void ScrollToAndClick(const std::string& name);
    void CloseWhatIsOpen();
    void Prepare(ESpending spending, RunReport& run);
    /// Makes one `move` after another until the car has gone.
    void Drive(RunReport& run, void (*move)(Hand&));
    /// Taps now and then, as at a hint or the tally, until `done` holds.
    void TapThrough(const std::string& what, const Hand::Condition& done);
    int RunsOf(int level) const;

    Hand m_hand;
    std::vector<RunReport> m_runs;
};

} // namespace playtest
