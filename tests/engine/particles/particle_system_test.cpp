/*
 * Checks how long particle systems live and how many particles they hold, by running frames of
 * simulated time and counting. One test follows a burst whose object removes itself, the other a
 * looping stream that is started and stopped by hand. Expected counts follow from rate times life,
 * with a tolerance of one particle for frame rounding.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "support/engine_test.h"

namespace popcove {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, AnEffectDestroysItselfAfterItsSlowestSystemAndLeavesTheGamesChanceAlone) {
  Random::Seed(1);
  const int untouched = Random::Range(0, 1000000);
  // Seeding again makes the last draw of the test equal to the first, provided the particles,
  // whose lives are picked from a range, took nothing from the shared generator.
  Random::Seed(1);

  Ref<Object> effect = Object::Create("Burst");
  auto& sparks =
      effect->Add<ParticleSystem>(Emitter{.burst = 12, .life = {0.2f, 0.4f}, .whenDone = Emitter::WhenDone::Destroy});
  // The smoke ends at 0.5 + 0.5 = 1 second, long after the last spark at 0.4, so the effect must
  // still exist at about 0.9 and be gone at 1.1.
  effect->AddChild("Smoke").Add<ParticleSystem>(Emitter{.burst = 1, .delay = 0.5f, .life = 0.5f});
  RunFrames();
  EXPECT_EQ(sparks.Count(), 12);
  RunSeconds(0.9);
  EXPECT_TRUE(effect);
  RunSeconds(0.2);
  EXPECT_FALSE(effect);
  EXPECT_EQ(Random::Range(0, 1000000), untouched);
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilStoppedAndThenDiesAway) {
  auto& stream = Object::Create("Stream").Add<ParticleSystem>(
      Emitter{.rate = 25, .duration = 0.3f, .loops = true, .life = 2, .playOnEnable = false});
  RunSeconds(1);
  EXPECT_FALSE(stream.IsPlaying());
  stream.Play();
  RunSeconds(5);
  // 25 a second living 2 seconds settle at 50. Each 0.3 second cycle is worth 7.5 particles, so
  // dropping the half at every restart would leave about 47 and fail.
  EXPECT_NEAR(stream.Count(), 50, 1);
  stream.Stop();
  RunSeconds(1);
  EXPECT_NEAR(stream.Count(), 25, 1);
  RunSeconds(1.1);
  EXPECT_FALSE(stream.IsPlaying());
}

}  // namespace
}  // namespace popcove
