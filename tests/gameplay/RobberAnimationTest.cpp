/*
 * Follows one robber through a level from the launch to his return, sampling his animator state
 * and the position of his head step by step. A changed state is appended to a list that must match
 * the full sequence at the end, while the distance that the head moves in one step is bounded
 * throughout.
 */
#include "engine/animation/Animator.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "gameplay/robber/PeopleObj.h"
#include "support/GameTest.h"

namespace game {
namespace {

using RobberAnimation = support::GameTest;

TEST_F(RobberAnimation, FlowsFromTheLaunchToTheCarWithoutAJump) {
    StartLevel(1021000);
    ASSERT_TRUE(RunUntil([] { return Hub().m_phaseController.CurrentPhase() == EGamePhaseState::Guide; }));
    // Setting the phase by hand leaves the guide behind without playing it.
    Hub().Phase().SetGamePhase(EGamePhaseState::Gaming);
    RunFrames(5);
    // Too far off to grab the piece on landing, so he has to lie down and get up.
    const Vec3 target = Hub().m_bootyController->m_bootys.at(2)->GetTransform().Position() + kRight * 3.f;
    Hub().m_fireController->NormalFire(target);
    const Ref<PeopleObj> robber = Hub().m_fireController->m_normalPeopleObjs.back();
    ASSERT_TRUE(RunUntil([&] { return robber->m_peopleStateData.m_collisionFloor; }));
    EXPECT_LT(glm::distance(robber->GetTransform().Position() * Vec3(1, 0, 1), target), 1);

    const Ref<Transform> head = robber->GetTransform().Find("Rig/Pose/Torso/Head");
    std::vector<std::string> states{"Launch"};
    while (states.back() != "GetOnTheCar") {
        const Vec3 before = head->Position();
        RunFrames();
        // The reference turns false once the robber is gone, and the next line would dereference
        // it.
        ASSERT_TRUE(robber);
        if (const std::string state = robber->GetComponent<Animator>()->CurrentState(); state != states.back())
            states.push_back(state);
        // Checked in each step, so that a failure names the state in which the head jumped.
        ASSERT_LT(glm::distance(before, head->Position()), 0.45) << states.back();
    }
    EXPECT_THAT(states,
                testing::ElementsAre("Launch", "GetUp", "Move", "Wate", "LiftUp", "PitchingCar", "GetOnTheCar"));
}

} // namespace
} // namespace game
