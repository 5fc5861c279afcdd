#include "playtest/bot/Raid.h"

#include "data/tables/ActorRows.h"
#include "gameplay/Placement.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/robber/PeopleObj.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kSecondsBetweenLooks = 0.2;

// What a piece's looks are worth, in units of its distance from the car.
constexpr float kWorthOfStarted = 40;
constexpr float kWorthOfPromise = 15;
constexpr float kCostOfOfficer = 20;

const FireController& Launcher() {
    return *Hub().m_fireController;
}

/// Of those who can still be launched.
float ForceAboard() {
    int places = Launcher().m_currentPeopleCount;
    int force = 0;
    for (const auto& member : Launcher().m_normalPeopleDatas) {
        if (!member->m_outside && places-- > 0)
            force += member->m_DATA->STRENGTH;
    }
    return static_cast<float>(force);
}

float Effort(const Sighting& seen) {
    return GroundDistance(seen.position, Hub().Car().GetTransform().Position()) - seen.started * kWorthOfStarted -
           seen.promising * kWorthOfPromise + seen.nearOfficer * kCostOfOfficer;
}

/// The road is cleared before anything else, even if the crew has to be kept back for it. Apart from that, a piece is
/// begun only when those aboard can lift it.
std::optional<Sighting> ChooseTarget() {
    std::vector<Sighting> loot = LootInView();
    std::erase_if(loot, [](const Sighting& seen) {
        return seen.missingForce > static_cast<float>(Launcher().m_totalForce) || !TouchPointOf(seen.position);
    });
    if (std::ranges::any_of(loot, &Sighting::blocksRoad))
        std::erase_if(loot, [](const Sighting& seen) { return !seen.blocksRoad; });
    std::erase_if(loot, [aboard = ForceAboard()](const Sighting& seen) { return seen.missingForce > aboard; });
    return loot.empty() ? std::nullopt : std::optional(std::ranges::min(loot, {}, Effort));
}

/// Adds up the strength of the robbers launched from now on.
class LaunchedForce {
public:
    float operator()() const {
        float force = 0;
        for (const Ref<PeopleObj>& robber : Launcher().m_normalPeopleObjs) {
            if (std::ranges::find(m_outBefore, robber) == m_outBefore.end())
                force += robber->m_peopleStateData.m_carryForceData.m_movingForce;
        }
        return force;
    }

private:
    std::vector<Ref<PeopleObj>> m_outBefore = Launcher().m_normalPeopleObjs;
};

} // namespace

void SendRobbers(Hand& hand, const Sighting& target) {
    // The finger stays where it is while the view moves on, so a long stream is sent in bursts.
    constexpr float kMostForceAtOnce = 8;

    const std::optional<Vec2> point = TouchPointOf(hand.Slip(target.position));
    if (!point)
        return hand.Wait(kSecondsBetweenLooks);
    const LaunchedForce launched;
    const float wanted = std::min(target.missingForce, kMostForceAtOnce);
    hand.Hold(*point, [&] { return launched() >= wanted || !Launcher().CanFire(); });
}

void MakeNoviceMove(Hand& hand) {
    constexpr double kMoveSeconds = 2;
    constexpr double kPressSeconds = 1;
    constexpr float kAimPixels = 10;

    const double start = hand.Clock();
    if (const std::vector<Vec2> outlined = OutlinedLootInView(); !outlined.empty()) {
        const Vec2 point = hand.Near(outlined[hand.Pick(outlined.size())], kAimPixels);
        hand.Hold(point, [&] { return hand.Clock() - start >= kPressSeconds; });
    }
    hand.Wait(start + kMoveSeconds - hand.Clock());
}

void MakeRaidMove(Hand& hand) {
    if (const std::optional<Vec2> fever = FeverObjectInView())
        hand.Tap(*fever);
    else if (const std::optional<Sighting> target = ChooseTarget())
        SendRobbers(hand, *target);
    else
        hand.Wait(kSecondsBetweenLooks);
}

} // namespace playtest
