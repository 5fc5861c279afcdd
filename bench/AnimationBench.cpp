/*
 * Times one animation update of a crowd of 60 robbers that moves along together, and fails the
 * benchmark if moving or posing them calls new.
 */
#include "Allocations.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Stage final : support::EngineTest {
    using EngineTest::RunFrames;
    void TestBody() override {}
};

void PoseRunningRobbers(benchmark::State& state) {
    const Stage stage;
    std::vector<Ref<GameObject>> robbers(state.range(0));
    for (Ref<GameObject>& robber : robbers) {
        robber = Instantiate(Resources::Load<GameObject>("templates/people/Robber"));
        // A kinematic body follows its transform instead of forces, so the simulation does not
        // pull the limbs away from the animated pose.
        for (const Ref<Rigidbody>& body : robber->GetComponentsInChildren<Rigidbody>())
            body->SetIsKinematic(true);
        robber->GetComponent<Animator>()->SetTrigger("Move");
    }
    // Frames run here stay outside the measured loop and its count.
    Stage::RunFrames();

    float along = 0;
    bench::RunWithoutAllocating(state, [&] {
        along += 0.1f;
        for (const Ref<GameObject>& robber : robbers)
            robber->GetTransform().SetLocalPosition(kForward * along);
        AnimationDriver::AdvanceAll();
    });
}
BENCHMARK(PoseRunningRobbers)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
