/*
 * Plays particle effects for set times and compares the particle count and bounds with values
 * worked out by hand. Each effect is loaded from a few YAML fields, started, run and read.
 */
#include "engine/render/ParticleSystem.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

class Particles : public support::EngineTest {
protected:
    static Ref<ParticleSystem> Load(const std::string& fields) {
        return LoadObjects("- ParticleSystem: {mesh: models/fx/puff, " + fields + "}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, ABurstStartsWhereTheEffectIsPutAndFliesAnArc) {
    const Ref<ParticleSystem> system =
        Load("burst: 5, duration: 0.2, lifetime: 1.5, spread: 0, speed: 10, gravity: 10");
    system->GetTransform().SetPosition({7, 0, 0});
    system->Play();
    RunSeconds(1);

    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 5u);
    // With no spread the particles stay together, and after one second they are 10 * 1 - 10 * 1 /
    // 2 = 5 up.
    EXPECT_LT(glm::distance(system->WorldBounds().Center(), Vec3(7, 5, 0)), .05);
    RunSeconds(.6);
    EXPECT_EQ(system->ParticleCount(), 0u);
}

TEST_F(Particles, ALoopEmitsAtItsRateUntilStopped) {
    const Ref<ParticleSystem> system = Load("loop: true, playOnEnable: false, duration: 0.3, rate: 10, lifetime: 2");
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 0u);

    system->Play();
    RunSeconds(5);
    // Ten a second, each living two seconds, makes 20 alive. One second after stopping, the
    // younger half is left.
    EXPECT_NEAR(system->ParticleCount(), 20, 1);

    system->Stop();
    RunSeconds(1);
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
}

} // namespace
} // namespace engine
