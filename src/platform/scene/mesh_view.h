#pragma once

#include <array>
#include <vector>

#include "platform/scene/listed.h"
#include "platform/scene/material.h"
#include "platform/scene/mesh.h"

namespace brawnik {

// Draws a mesh at its object. A skinned mesh follows its bones instead, once they are given.
class MeshView : public Listed<MeshView> {
 public:
  explicit MeshView(MeshRef shown = {}, Material look = {}) : mesh(std::move(shown)), material(std::move(look)) {}

  MeshRef mesh;
  // Drawn instead while the view is small on the screen. It has the same bones and shapes.
  MeshRef distantMesh;
  float distantBelow = 0.13f;  // as a share of the picture's height; this suits a hat or a held object
  Material material;
  // One for each of the mesh's inverse binds.
  std::vector<Handle<SceneObject>> bones;

  // 100 applies a shape in full. Weights are not clamped, and those of shapes that the mesh lacks do nothing.
  float ShapeWeight(std::size_t shape) const { return shapeWeights_.at(shape); }
  void SetShapeWeight(std::size_t shape, float weight) { shapeWeights_.at(shape) = weight; }

  // From the mesh's space into the world, one for each bone. Empty when the mesh does not follow bones.
  std::vector<Mat4> BoneMatrices() const;
  // Holds all that is drawn, in the world; loosely, when the mesh has bones or shapes.
  Bounds RoughBounds() const;
  // The mesh as it is shaped and posed now, in the space of this object.
  Mesh Snapshot() const;

 private:
  bool FollowsBones() const;

  std::array<float, Mesh::kMaxShapes> shapeWeights_{};
};

// A flat disc that is darkest in the middle, for an unlit, alpha-blended material. Its rings are listed from the
// inside.
MeshRef ShadowDisc(std::uint32_t sides, const std::vector<Vec2>& radiiAndOpacities);

// A child with a soft round shadow that lies at the height of `caster` and grows with it.
MeshView& AddBlobShadow(SceneObject& caster, float radius);

}  // namespace brawnik
