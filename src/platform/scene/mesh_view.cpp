/*
 * Places a mesh in the world, by its own object or by its bones, and makes soft shadow discs.
 * BoneMatrices, RoughBounds and Snapshot all ask FollowsBones first, so they switch together
 * between the two ways. RoughBounds estimates from the resting box and the joints, while Snapshot
 * works through every vertex and costs far more.
 */
#include "platform/scene/mesh_view.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

// How far flesh may reach beyond the joints, and shapes beyond the mesh at rest, as a share of their extent.
constexpr float kDeformedMargin = 0.25f;

struct BlobShadow {
  // The outermost ring has radius 1, so the scale that AddBlobShadow sets is the radius of the
  // shadow, and one mesh serves all sizes.
  MeshRef mesh = ShadowDisc(20, {{0.5f, 0.33f}, {0.8f, 0.12f}, {1, 0}});
};

}  // namespace

bool MeshView::FollowsBones() const {
  // A single missing bone is enough to make the whole mesh fall back to its object's place.
  return mesh && !mesh->skin.empty() && bones.size() == mesh->inverseBinds.size() &&
         std::ranges::all_of(bones, [](const auto& bone) { return static_cast<bool>(bone); });
}

std::vector<Mat4> MeshView::BoneMatrices() const {
  std::vector<Mat4> matrices;
  if (!FollowsBones()) return matrices;
  matrices.reserve(bones.size());
  // Read from the right: from the mesh into the bone at rest, then out to where the bone is now.
  for (std::size_t i = 0; i < bones.size(); ++i) matrices.push_back(bones[i]->WorldMatrix() * mesh->inverseBinds[i]);
  return matrices;
}

Bounds MeshView::RoughBounds() const {
  if (!mesh) return {};
  Bounds bounds = mesh->bounds.Transformed(Object().WorldMatrix());
  if (FollowsBones()) {
    for (const auto& bone : bones) bounds.Add(bone->Position());
  } else if (mesh->shapes.empty()) {
    return bounds;
  }
  // The margin goes on both sides: a box 2 wide gets 0.5 at each end and becomes 3 wide.
  const Vec3 margin = bounds.Size() * kDeformedMargin;
  return {bounds.min - margin, bounds.max + margin};
}

Mesh MeshView::Snapshot() const {
  if (!mesh) return {};
  std::vector<Mat4> matrices = BoneMatrices();
  const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
  // The bone matrices lead into the world, so the object's own placement is taken off again.
  for (Mat4& matrix : matrices) matrix = toLocal * matrix;
  return mesh->Posed(shapeWeights_, matrices);
}

MeshRef ShadowDisc(std::uint32_t sides, const std::vector<Vec2>& radiiAndOpacities) {
  constexpr Color kColor = Color::Hex(0x10284a);
  Mesh disc;
  disc.vertices.push_back({.color = Pixel::From(kColor.WithAlpha(0.38f))});
  for (const Vec2& ring : radiiAndOpacities) {
    const auto first = static_cast<std::uint32_t>(disc.vertices.size());
    for (std::uint32_t side = 0; side < sides; ++side) {
      disc.vertices.push_back({.position = FromAngles({0, 360.f * side / sides, 0}) * Vec3{0, 0, ring.x},
                               .color = Pixel::From(kColor.WithAlpha(ring.y))});
      // The last side wraps round to the ring's first vertex, so the seam needs no doubled
      // vertices.
      const std::uint32_t here = first + side, next = first + (side + 1) % sides;
      // Vertex 0 is the centre and the first ring starts at 1. With 20 sides the second ring
      // starts at 21, and its first vertex lies outside vertex 1.
      const std::uint32_t inside = first == 1 ? 0 : here - sides;
      disc.indices.insert(disc.indices.end(), {inside, here, next});
      // The first ring is a fan round the centre with one triangle a side; further rings need a
      // second one to fill the strip.
      if (first > 1) disc.indices.insert(disc.indices.end(), {inside, next, next - sides});
    }
  }
  return Share(std::move(disc));
}

MeshView& AddBlobShadow(SceneObject& caster, float radius) {
  SceneObject& shadow = caster.AddChild("Shadow");
  // Lifted by a hundredth of the radius, in the caster's space: 0.005 for a radius of 0.5.
  shadow.SetLocalPosition({0, 0.01f * radius, 0});
  shadow.SetLocalScale(radius);
  return shadow.Add<MeshView>(Service<BlobShadow>().mesh, Material{.blend = Material::Blend::Alpha, .unlit = true});
}

}  // namespace brawnik
