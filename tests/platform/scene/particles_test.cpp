/*
 * Checks particle emitters by running them for stretches of simulated time, sprite outlines by
 * comparing the polygon with the pixels that show, and gradients by reading them between and
 * beyond their keys. Two small polygon helpers measure the outlines in units of the sprite's width
 * and height.
 */
#include "platform/scene/particle_emitter.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite_outline.h"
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
  // Falling for 1 s at 10 gives 10 * 1 * 1 / 2 = 5; the tolerance leaves room for movement in
  // steps.
  EXPECT_NEAR(emitter.Particles()[0].position.y, -5, 0.05);
  // This makes 2.1 s in all, just past the fixed life of 2 s.
  runtime.Run(1.1);
  EXPECT_TRUE(emitter.Particles().empty());
  object.Hide();
  object.Show();
  // No frame runs in between, so the new burst must come with Show itself.
  EXPECT_EQ(emitter.Particles().size(), 5);
}

TEST(Particles, AStreamBuildsUpToItsCountAndStaysThere) {
  TestRuntime runtime;
  const auto& emitter = Scene::Root().AddChild("Stream").Add<ParticleEmitter>(ParticleStyle{.count = 10}, nullptr);
  runtime.Run(0.45);
  // Five after 0.45 s fits one birth every 0.1 s with the first at once: 0, 0.1, 0.2, 0.3 and 0.4.
  EXPECT_EQ(emitter.Particles().size(), 5);
  runtime.Run(60);
  EXPECT_EQ(emitter.Particles().size(), 10);
}

// Sums the cross products of neighbouring corners, which gives twice the area; the absolute value
// makes the direction of the corners irrelevant. The whole sprite measures 1.
float Area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// Works for convex polygons, with corners in either direction: a point is outside when some edges
// have it on their left and others on their right. The small tolerance counts points on an edge as
// inside.
bool Holds(const std::vector<Vec2>& polygon, Vec2 point) {
  bool left = false, right = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a, to = point - a;
    const float side = edge.x * to.y - edge.y * to.x;
    left |= side > 1e-5f;
    right |= side < -1e-5f;
  }
  return !(left && right);
}

TEST(SpriteOutlines, HoldAllThatShowsAndLeaveOutMostOfWhatDoesNot) {
  const struct {
    const char* shape;
    bool (*shows)(int x, int y);
    float mostArea;
  } cases[] = {
      {"a four-pointed star", [](int x, int y) { return std::abs(x - 15.5f) * std::abs(y - 15.5f) < 12; }, 0.7f},
      {"a dot near the top left", [](int x, int y) { return x >= 3 && x < 6 && y >= 2 && y < 4; }, 0.1f},
      {"a disc",
       [](int x, int y) {
         return glm::length(Vec2{x, y} - 15.5f) < 16;
       },
       0.93f},
      {"all of it", [](int, int) { return true; }, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.shape);
    Texture sprite(32, 32, Pixel{255, 255, 255, 0});
    for (int y = 0; y < 32; ++y) {
      // An alpha of 40 out of 255 is faint but still shows, so the outline must hold such pixels
      // too.
      for (int x = 0; x < 32; ++x) sprite.At(x, y).a = each.shows(x, y) ? 40 : 0;
    }
    const std::vector<Vec2> outline = SpriteOutline(sprite);
    EXPECT_LE(outline.size(), 8u + 4u);
    EXPECT_LE(Area(outline), each.mostArea);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (!each.shows(x, y)) continue;
        // A pixel covers a square, so its four corners are tested, not its middle; dividing by 32
        // brings them to the outline's scale of 0 to 1.
        for (const Vec2& corner : {Vec2{x, y}, Vec2{x + 1, y}, Vec2{x, y + 1}, Vec2{x + 1, y + 1}}) {
          EXPECT_TRUE(Holds(outline, corner / 32.f)) << x << ", " << y;
        }
      }
    }
  }
  EXPECT_TRUE(SpriteOutline(Texture(8, 8, Pixel{255, 255, 255, 0})).empty());
  EXPECT_EQ(SpriteOutline(Texture::Deferred([] { return Texture(8, 8); })), WholeSprite());
}

TEST(Gradients, KeysCountByTheirTimeAndHoldBeyondTheEnds) {
  // The colour keys are given out of order on purpose. At 0.5, halfway between blue at 0.25 and
  // red at 0.75, the mix is half of both; the single alpha key holds everywhere.
  const Gradient gradient{{{0.75f, {1, 0, 0}}, {0.25f, {0, 0, 1}}}, {{0.5f, 0.5f}}};
  EXPECT_EQ(gradient.At(0), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(gradient.At(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(gradient.At(1), (Color{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace brawnik
