/*
 * Flattens the active meshes, scenery and particles into a list of draw items. The camera is asked
 * first whether it draws an object. Meshes are then dropped if they are transparent, out of view
 * or too small, and may change to their distant mesh; scenery hands over its part for the
 * viewpoint, and each emitter's particles become one mesh. The list is not sorted here, but each
 * item carries a distance for that.
 */
#include "platform/render/draw_item.h"

#include "platform/scene/camera.h"
#include "platform/scene/mesh_view.h"
#include "platform/scene/particle_emitter.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenery_view.h"

namespace brawnik {
namespace {

// Apparent sizes below which a view is not worth a draw call. Decals and shadows go first.
constexpr float kLeastSize = 0.003f, kLeastBlendedSize = 0.02f;
// In focus distances. What stands that far back shows its distant mesh however large it is.
constexpr float kBackgroundFrom = 1.4f;

std::optional<DrawItem> VisibleItem(const MeshView& view, const Viewpoint& viewpoint) {
  const Bounds bounds = view.RoughBounds();
  const float radius = glm::length(bounds.Size()) / 2;
  // Written so that empty bounds and a NaN radius both fail.
  if (!(radius > 0) || view.material.tint.a <= 0 || !viewpoint.Sees(bounds)) return std::nullopt;
  const float size = viewpoint.ApparentSize(bounds.Center(), radius);
  // At a size of 0.01 an opaque mesh is still drawn, while a blended one is dropped.
  if (size < (view.material.blend == Material::Blend::Opaque ? kLeastSize : kLeastBlendedSize)) return std::nullopt;
  DrawItem item = ItemOf(view);
  item.distance = glm::distance(viewpoint.Position(), bounds.Center());
  item.apparentSize = size;
  // With the focus 10 away, the background begins beyond 14.
  const bool inBackground = item.distance > kBackgroundFrom * viewpoint.FocusDistance();
  if (view.distantMesh && (inBackground || size < view.distantBelow)) item.mesh = view.distantMesh;
  return item;
}

// Corners are computed in world space, so the item's toWorld stays the identity.
DrawItem ParticleItem(const ParticleEmitter& emitter, const Viewpoint& viewpoint) {
  const SceneObject& object = emitter.Object();
  // Transposing undoes the view's rotation, which turns the sprites towards the eye. The object's
  // y scale stands for all three axes.
  const glm::mat3 facingEye = glm::transpose(glm::mat3{viewpoint.View()}) * object.Scale().y;
  // Only the sprite's outline is drawn, since what lies outside it would add nothing to the picture.
  const std::vector<Vec2>& outline = emitter.Outline();
  Mesh sprites;
  for (const Particle& particle : emitter.Particles()) {
    const auto first = static_cast<std::uint32_t>(sprites.vertices.size());
    const Vec3 center = object.ToWorld(particle.position);
    const Quat roll = FromAngles({0, 0, particle.angle});
    for (const Vec2& uv : outline) {
      // Centres the sprite on the particle and flips v, which runs downwards: uv (0,0) becomes
      // (-0.5, 0.5), the upper left.
      const Vec3 corner = roll * Vec3{Vec2{uv.x - 0.5f, 0.5f - uv.y} * particle.size, 0};
      sprites.vertices.push_back(
          {.position = center + facingEye * corner, .uv = uv, .color = Pixel::From(particle.color)});
    }
    // A fan around the first point: five points give 0 1 2, 0 2 3 and 0 3 4. Fewer than three give
    // nothing.
    for (std::uint32_t corner = 2; corner < outline.size(); ++corner) {
      sprites.indices.insert(sprites.indices.end(), {first, first + corner - 1, first + corner});
    }
  }
  const auto blend = emitter.Style().additive ? Material::Blend::Additive : Material::Blend::Alpha;
  // Particles go over the other see-through things, such as the shadow that they rise from.
  return {.mesh = Share(std::move(sprites)),
          .material = {.texture = emitter.Sprite(), .blend = blend, .unlit = true, .twoSided = true},
          .distance = 0};
}

}  // namespace

// Leaves distance and apparentSize at their defaults; VisibleItem fills them in afterwards.
DrawItem ItemOf(const MeshView& view) {
  DrawItem item{view.mesh, view.material, view.Object().WorldMatrix(), view.BoneMatrices()};
  for (std::size_t shape = 0; shape < Mesh::kMaxShapes; ++shape) item.shapeWeights[shape] = view.ShapeWeight(shape);
  return item;
}

std::vector<DrawItem> VisibleItems(const Camera& camera, const Viewpoint& viewpoint) {
  std::vector<DrawItem> items;
  for (const MeshView* view : MeshView::AllActive()) {
    if (!camera.Draws(view->Object())) continue;
    if (auto item = VisibleItem(*view, viewpoint)) items.push_back(std::move(*item));
  }
  for (const SceneryView* scenery : SceneryView::AllActive()) {
    if (!camera.Draws(scenery->Object()) || scenery->material.tint.a <= 0) continue;
    // The greatest possible distance ranks scenery as the furthest thing.
    items.push_back({.mesh = scenery->VisiblePart(viewpoint),
                     .material = scenery->material,
                     .distance = std::numeric_limits<float>::max()});
  }
  for (const ParticleEmitter* emitter : ParticleEmitter::AllActive()) {
    if (camera.Draws(emitter->Object())) items.push_back(ParticleItem(*emitter, viewpoint));
  }
  return items;
}

}  // namespace brawnik
