/*
 * Casts a moving circle along x past a row of discs and checks which are hit, in what order and
 * how far away.
 */
#include "platform/scene/solid_disc.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

SolidDisc& AddDisc(Vec2 center, int layer = 0) {
  SceneObject& disc = Scene::Root().AddChild("Disc");
  disc.SetLocalPosition({center, 0});
  disc.SetLocalScale(2);
  return disc.Add<SolidDisc>(layer);
}

TEST(CircleCast, FindsTheNearestDiscsInItsPathInOrder) {
  TestRuntime runtime;
  const SolidDisc& last = AddDisc({9, 0}, 3);
  const SolidDisc& middle = AddDisc({5, 0});
  const SolidDisc& overlapped = AddDisc({0, 1});
  // A disc here has radius 1 and the cast 0.5, so they touch within 1.5. These lie behind the
  // start, 1.6 to the side, and at 12 - 1.5 = 10.5, past the distance of 10.
  for (const Vec2& missed : {Vec2{-3, 0}, Vec2{4, 1.6f}, Vec2{12, 0}}) AddDisc(missed);
  AddDisc({2, 0}).Object().Hide();
  const CircleCast cast{.radius = 0.5f, .direction = {1, 0}, .distance = 10};

  std::array<CircleHit, 8> hits;
  ASSERT_EQ(CastCircle(cast, {}, hits).size(), 3u);
  EXPECT_EQ(hits[2].collider, &last);

  // With room for two, the nearest two are kept, although the farthest was added first. The middle
  // one is met at 5 - 1.5 = 3.5; the overlapped one counts as distance 0.
  ASSERT_EQ(CastCircle(cast, {}, std::span{hits}.first(2)).size(), 2u);
  EXPECT_EQ(hits[0].collider, &overlapped);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, &middle);
  EXPECT_FLOAT_EQ(hits[1].distance, 3.5f);
  EXPECT_EQ(hits[1].point, Vec2(4, 0));

  ASSERT_EQ(CastCircle(cast, {.layerMask = 1 << 3, .testsLayers = true}, hits).size(), 1u);
  EXPECT_EQ(hits[0].collider, &last);
}

}  // namespace
}  // namespace brawnik
