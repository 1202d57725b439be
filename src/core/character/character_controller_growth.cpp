/*
 * Turns muscle into size: Grow moves the scale towards the growth table's target and sets the
 * shape weight, which ShapeBody hands to the meshes.
 */
#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/scene/mesh_view.h"

namespace brawnik {

void CharacterController::GrowAtOnce() {
  // Grow goes first, as ShapeBody reads the weight it sets.
  Grow(1);
  ShapeBody();
}

void CharacterController::ShapeBody() {
  // The girl's two shapes, slim and strong, cross over as she grows.
  const float strong = (BodyShapeWeight - 120) / -170 * 100;
  // Weight 120 makes strong 0, and weight -50 makes it 100.
  for (const Handle<MeshView>& mesh : BlendShapeSkinnedMeshRenderers) {
    mesh->SetShapeWeight(0, BodyShapeWeight);
    if (SellectedGender != &Female) continue;
    mesh->SetShapeWeight(1, 100 - strong);
    mesh->SetShapeWeight(2, strong);
  }
}

void CharacterController::Grow(float shareOfTheWay) {
  const GrowthTable::Growth target = MuscleScaleBound.At(_muscle);
  if (!GameManager::instance->inPaint) {
    Object().SetLocalScale(Mix(Object().LocalScale(), Vec3{target.scale}, shareOfTheWay));
  }
  BodyShapeWeight = target.shapeWeight;
  // Weight 120 gives 1.75, and weight -80 gives 4.
  LocalRadius = 1.75f + (BodyShapeWeight - 120) / -200 * 2.25f;
}

}  // namespace brawnik
