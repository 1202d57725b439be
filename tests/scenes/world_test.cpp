/*
 * Views the scenery with the lifter at many sizes and three camera turns. Each time it gathers
 * what the camera can see into one mesh, counts its triangles and casts a ray from the camera to
 * the lifter's knees.
 */
#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenery_view.h"
#include "platform/scene/solid_mesh.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// The rest of a frame's 40,000 belongs to the six lifters and the UI.
constexpr std::size_t kMostSceneryTriangles = 14'000;

TEST(World, AtEverySizeAndTurnItKeepsToItsBudgetAndNeverHidesTheLifter) {
  Playtest game{ReturningPlayer().Undisturbed()};
  CharacterController& player = game.Player();
  // Grows eightfold from 10 while below 1e14, which gives 15 sizes and, with three turns, 45
  // views.
  for (float muscle = 10; muscle < 1e14f; muscle *= 8) {
    player.SetMuscle(muscle);
    for (const float turn : {-45.f, 0.f, 45.f}) {
      player.CameraCenter->SetLocalAngles({0, turn, 0});
      game.Run(1);
      const Viewpoint viewpoint = Camera::Main()->CurrentViewpoint();
      const Vec3 toKnees = player.Object().ToWorld({0, 1.5f, 0}) - viewpoint.Position();
      Mesh scenery;
      for (const SceneryView* view : SceneryView::AllActive()) {
        // Scenery that has faded out completely neither costs triangles nor hides the lifter.
        if (view->material.tint.a > 0) scenery.Append(*view->VisiblePart(viewpoint));
      }
      SCOPED_TRACE(testing::Message() << "scale " << player.Object().Scale().y << ", turn " << turn);
      EXPECT_LE(scenery.TriangleCount(), kMostSceneryTriangles);

      SceneObject& solid = Scene::Root().AddChild("Solid scenery");
      const auto hit = solid.Add<SolidMesh>(scenery).Cast({viewpoint.Position(), glm::normalize(toKnees)});
      // Scenery may be hit in the last fifth of the way, close to the lifter, but not before that.
      EXPECT_TRUE(!hit || hit->distance > 0.8f * glm::length(toKnees));
      // Otherwise the mesh of this view would still stand in the scene at the next.
      solid.Destroy();
    }
  }
}

}  // namespace
}  // namespace brawnik
