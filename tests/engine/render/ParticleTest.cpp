/*
 * Plays particle effects in simulated time and counts the particles alive. They are made only
 * while an effect pass exists, so most tests create one first, and the fixture advances it after
 * every engine step.
 */
#include "engine/render/effects/EffectPass.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

class ParticleTest : public EngineTest {
protected:
    void StepOnce() override {
        EngineTest::StepOnce();
        if (pass) pass->Advance();
    }

    std::optional<EffectPass> pass;
    ParticleSystem& system = SceneObject::Create("Effect").Add<ParticleSystem>();
};

TEST_F(ParticleTest, WithoutARendererItPlaysButMakesNothing) {
    system.effect = {.emitters = {{.burst = 5, .life = 1}}, .duration = 1};
    system.Play();
    // Emission lasts 1 second and a particle 1 more, so the effect ends at 2 seconds even when
    // nothing was made.
    RunFor(1.9f);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0);
    RunFor(0.2f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, AStreamHoldsItsRateAndLeavesTheGamesRandomNumbersAlone) {
    pass.emplace();
    Rng untouched = Random::stream;
    system.effect = {.emitters = {{.rate = 100, .life = 1, .speed = {1, 5}}}, .loop = true};
    system.Play();
    RunFor(3);
    // 100 a second, each living 1 second, settle at 100. Half a second after the stop the older
    // half is gone.
    EXPECT_NEAR(system.ParticleCount(), 100, 1);
    system.Stop();
    RunFor(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 50, 1);
    EXPECT_EQ(Random::stream.Next(), untouched.Next());
}

TEST_F(ParticleTest, ABurstPlaysAgainAfterSleepingAndLooseParticlesOutliveDeactivation) {
    pass.emplace();
    system.effect = {.emitters = {{.burst = 5}, {.burst = 2, .attached = true}}};
    for (int round = 0; round < 2; ++round) {
        system.object.SetActive(true);
        system.Play();
        RunFrames(3);
        EXPECT_EQ(system.ParticleCount(), 7);
        system.object.SetActive(false);
        RunFrames(3);
        // The two attached particles vanish with their object, while the five loose ones live on.
        EXPECT_EQ(system.ParticleCount(), 5);
        RunFor(1);
        EXPECT_EQ(system.ParticleCount(), 0);
    }
}

} // namespace
} // namespace tolvenar
