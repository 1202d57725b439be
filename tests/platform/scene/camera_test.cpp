/*
 * Tests the main camera in a running scene: projection between world and screen, the follow
 * cameras that steer it, and scenery joined into one mesh for its viewpoint. The fixture starts a
 * runtime, then adds the camera under the scene root. The follow tests place targets, run frames
 * and read where the camera ended up, while the scenery tests move the camera's object themselves
 * and ask for the visible part without running frames.
 */
#include "mesh_fixtures.h"
#include "platform/device/display.h"
#include "platform/scene/follow_camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenery_view.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

struct Cameras : testing::Test {
  SceneObject& Point(Vec3 position) {
    SceneObject& point = Scene::Root().AddChild("Point");
    point.SetLocalPosition(position);
    return point;
  }
  FollowCamera& Follow(SceneObject& followed) {
    FollowCamera& wish = Scene::Root().AddChild("Follow").Add<FollowCamera>();
    wish.follow = followed;
    wish.lookAt = Point({0, 0, 0});
    return wish;
  }
  Vec3 Eye() const { return camera.Object().Position(); }

  TestRuntime runtime;
  // Declared after the runtime, because members are built in this order and the scene root is used
  // here.
  Camera& camera = AddMainCamera(Scene::Root());
};

TEST_F(Cameras, ScreenPointsAndRaysAgreeAndNarrowScreensLoseNoWidth) {
  Follow(Point({3, 4, 20}));
  runtime.Frames();
  const Vec3 point{2, 3, -1};
  const Vec3 designed = camera.WorldToScreen(point);
  EXPECT_GT(designed.x, 360);
  EXPECT_GT(designed.y, 640);
  // Walking the eye's distance along the ray reaches the point when the ray starts at the eye and
  // its direction has unit length.
  const Ray ray = camera.ScreenRay(designed);
  EXPECT_THAT(ray.origin + ray.direction * glm::distance(point, Eye()), IsAt(point));
  // The eye stands at z 20 and looks towards the origin, so z 50 is behind it, which a negative
  // depth tells.
  EXPECT_LT(camera.WorldToScreen({0, 0, 50}).z, 0);

  Service<Display>().Resize(720, 1680);
  EXPECT_NEAR(camera.WorldToScreen(point).x, designed.x, 0.01);
}

TEST_F(Cameras, FollowingLagsOnlyOnDampedAxesAndNeverFarBehind) {
  SceneObject& followed = Point({0, 0, 20});
  Follow(followed).damping = {0, 1, 1};
  runtime.Frames();
  EXPECT_THAT(Eye(), IsAt(Vec3(0, 0, 20)));

  followed.SetLocalPosition({1, 1, 20});
  runtime.Run(0.5);
  // X is undamped and arrives at once. Y has covered 0.9 after 0.5 s, which fits a gap that
  // shrinks to a hundredth over a damping time of 1 s: 0.01^0.5 = 0.1.
  EXPECT_THAT(Eye(), IsAt(Vec3(1, 0.9, 20)));

  // The lag has a limit even on a damped axis: after this jump of 4980 the eye must soon be past
  // 3000.
  followed.SetLocalPosition({0, 0, 5000});
  runtime.Frames();
  EXPECT_GT(Eye().z, 3000);
}

TEST_F(Cameras, TheLeadGlidesToAHigherPriorityAndBack) {
  FollowCamera& battle = Follow(Point({10, 0, 20}));
  battle.priority = 1;
  // Hidden before the first frame, so the follower of lower priority leads at first and the camera
  // starts at x 0.
  battle.Object().Hide();
  Follow(Point({0, 0, 20}));
  runtime.Frames();

  battle.Object().Show();
  runtime.Run(0.3);
  // Halfway from 0 to 10 after 0.3 s; the second that follows is enough to end the glide.
  EXPECT_THAT(Eye(), IsAt(Vec3(5, 0, 20)));
  runtime.Run(1);
  EXPECT_THAT(Eye(), IsAt(Vec3(10, 0, 20)));
  battle.Object().Destroy();
  runtime.Run(1);
  EXPECT_THAT(Eye(), IsAt(Vec3(0, 0, 20)));
}

TEST_F(Cameras, SceneryLeavesOutWhatCannotBeSeen) {
  const struct {
    const char* where;
    Vec3 position;
    float scale, turn;
    std::size_t triangles;
  } cases[] = {{"near", {0, 5, -10}, 1, 0, 2},          {"far", {0, 5, -60}, 1, 0, 1},
               {"too small", {0, 5, -60}, 0.1, 0, 0},   {"aside", {20, 5, -10}, 1, 0, 0},
               {"turned away", {0, 5, -10}, 1, 180, 0}, {"beyond the horizon", {0, -420, -2000}, 50, 0, 0}};
  // With one triangle instead of two, the triangle count tells which level was chosen: 2 is the
  // fine one, 1 the coarse one and 0 none.
  Mesh coarse = Square();
  coarse.indices.resize(3);
  // Leaving the lens aside, size over distance shows how the limits act: a square 2 wide gives 2 /
  // 10 = 0.2 when near, above 0.1; 2 / 60 = 0.033 when far, between the limits; and 0.2 / 60 =
  // 0.003 when too small, below both. The one beyond the horizon gives 100 / 2045 = 0.05, so it is
  // not left out for its size.
  const auto levels = SceneryView::ShareLevels({{Share(Square()), 0.1f}, {Share(coarse), 0.01f}});
  camera.Object().SetLocalPosition({0, 5, 0});
  for (const auto& each : cases) {
    SceneObject& place = Point(each.position);
    place.SetLocalScale(each.scale);
    place.SetLocalAngles({0, each.turn, 0});
    // A new view for each case, since Place adds to what is there and the counts would pile up.
    SceneryView scenery{Material{}};
    scenery.Place(levels, place.WorldMatrix());
    EXPECT_EQ(scenery.VisiblePart(camera.CurrentViewpoint())->TriangleCount(), each.triangles) << each.where;
  }
}

TEST_F(Cameras, SceneryIsJoinedAgainOnlyWhenTheViewOrTheThingsChange) {
  camera.Object().SetLocalPosition({0, 5, 0});
  SceneryView scenery{Material{}};
  const auto levels = SceneryView::ShareLevels({{Share(Square()), 0.01f}});
  scenery.Place(levels, Point({0, 5, -10}).WorldMatrix());
  const MeshRef first = scenery.VisiblePart(camera.CurrentViewpoint());
  EXPECT_EQ(scenery.VisiblePart(camera.CurrentViewpoint()), first);

  scenery.Place(levels, Point({1, 5, -10}).WorldMatrix());
  const MeshRef more = scenery.VisiblePart(camera.CurrentViewpoint());
  EXPECT_NE(more, first);
  EXPECT_EQ(more->TriangleCount(), 2 * first->TriangleCount());

  // The things are the same but the eye has moved, so a new mesh is due. The old one is still held
  // by more and may not be refilled under its holder.
  camera.Object().SetLocalPosition({0, 5, 1});
  EXPECT_NE(scenery.VisiblePart(camera.CurrentViewpoint()), more);
  EXPECT_EQ(more->TriangleCount(), 2 * first->TriangleCount()) << "a part that is still held keeps its lists";
}

// The lists of a mesh that nobody holds any longer are filled again with the next view.
TEST_F(Cameras, SceneryJoinedAgainInPlaceOfAMeshLetGoIsAsIfJoinedAfresh) {
  const auto levels = SceneryView::ShareLevels({{Share(Square()), 0.01f}});
  SceneryView scenery{Material{}};
  for (const float x : {0.f, 1.f, 3.f}) scenery.Place(levels, Point({x, 5, -10}).WorldMatrix());
  // From z -30 the squares lie behind the camera and from x 40 far to its side. Lists that were
  // full must come out right there too, and again at the next eye.
  for (const Vec3& eye : {Vec3{0, 5, 0}, Vec3{0, 5, -30}, Vec3{-2, 5, 0}, Vec3{40, 5, 0}, Vec3{0, 5, 1}}) {
    camera.Object().SetLocalPosition(eye);
    SceneryView fresh{Material{}};
    for (const float x : {0.f, 1.f, 3.f}) fresh.Place(levels, Point({x, 5, -10}).WorldMatrix());
    const MeshRef expected = fresh.VisiblePart(camera.CurrentViewpoint());
    // The part of the round before was let go when that round ended, so its lists are free to be
    // filled again here, while fresh has none to reuse.
    const MeshRef part = scenery.VisiblePart(camera.CurrentViewpoint());
    EXPECT_EQ(part->indices, expected->indices) << eye.x << ", " << eye.z;
    ASSERT_EQ(part->vertices.size(), expected->vertices.size()) << eye.x << ", " << eye.z;
    for (std::size_t i = 0; i < part->vertices.size(); ++i) {
      EXPECT_THAT(part->vertices[i].position, IsAt(expected->vertices[i].position));
    }
  }
}

}  // namespace
}  // namespace brawnik
