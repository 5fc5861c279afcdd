/*
 * Buys the pickup through the shop's buttons and checks that the next run is driven with it, both
 * in the same session and after a restart.
 */
#include "WholeGameTest.h"
#include "support/PlaytestProgram.h"

#include "gameplay/car/CarObj.h"

namespace playtest {
namespace {

using namespace game;

class BoughtCar : public WholeGame {
protected:
    /// Takes a pack of diamonds, and buys and equips the pickup.
    static constexpr const char* kClicks[] = {"shopButton",  "Item3040002", "buyButton", "carTab",
                                              "Item3020002", "buyButton",   "buyButton", "closeButton"};

    static std::string DrivingModel() { return Hub().Car().m_carModel->Name(); }
};

TEST_F(BoughtCar, DrivesInTheNextRun) {
    Open(1020100, 5);
    EXPECT_EQ(DrivingModel(), "Van");
    // The order matters: the diamonds come first, and the pickup's button is clicked once to buy
    // and once to equip.
    for (const char* button : kClicks)
        m_hand.Click(button);
    Start();
    EXPECT_EQ(DrivingModel(), "Pickup");
}

TEST_F(BoughtCar, DrivesAfterARestart) {
    std::string script = "bot level\nwait 2\n";
    for (const char* button : kClicks)
        script += Format("click {0}\nwait 1\n", button);
    // The program shops in this fixture's data folder, so the purchase can reach the game started
    // below only through the save.
    const Outcome shopping = RunPlaytest(script, {.dataFolder = DataFolder()});
    ASSERT_EQ(shopping.exitCode, 0) << shopping.answers;

    StartGame();
    Start();
    EXPECT_EQ(DrivingModel(), "Pickup");
}

} // namespace
} // namespace playtest
