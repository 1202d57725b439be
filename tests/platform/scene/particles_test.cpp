#include "platform/scene/particle_emitter.h"
#include "platform/scene/scene.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

TEST(Particles, ABurstFallsEndsAndPlaysAgainWhenShown) {
  TestRuntime runtime;
  SceneObject& object = Scene::Root().AddChild("Burst");
  const auto& emitter =
      object.Add<ParticleEmitter>(ParticleStyle{.count = 5, .burst = true, .life = {2, 2}, .gravity = 10}, nullptr);
  runtime.Run(1);
  ASSERT_EQ(emitter.Particles().size(), 5);
  EXPECT_NEAR(emitter.Particles()[0].position.y, -5, 0.05);
  runtime.Run(1.1);
  EXPECT_TRUE(emitter.Particles().empty());
  object.Hide();
  object.Show();
  EXPECT_EQ(emitter.Particles().size(), 5);
}

TEST(Particles, AStreamBuildsUpToItsCountAndStaysThere) {
  TestRuntime runtime;
  const auto& emitter = Scene::Root().AddChild("Stream").Add<ParticleEmitter>(ParticleStyle{.count = 10}, nullptr);
  runtime.Run(0.45);
  EXPECT_EQ(emitter.Particles().size(), 5);
  runtime.Run(60);
  EXPECT_EQ(emitter.Particles().size(), 10);
}

TEST(Gradients, KeysCountByTheirTimeAndHoldBeyondTheEnds) {
  const Gradient gradient{{{0.75f, {1, 0, 0}}, {0.25f, {0, 0, 1}}}, {{0.5f, 0.5f}}};
  EXPECT_EQ(gradient.At(0), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(gradient.At(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(gradient.At(1), (Color{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace brawnik
