#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/bounds.h"
#include "platform/scene/texture.h"

namespace brawnik {

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Vec2 uv;
  Pixel color;
};

// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};
};

// What a shape weight of 100 adds to each vertex.
struct ShapeTarget {
  std::vector<Vec3> positionOffsets;
  std::vector<Vec3> normalOffsets;  // or empty, to leave the normals alone
};

// Triangles, counter-clockwise seen from outside. A mesh is filled in, then shared through Share and not changed again.
struct Mesh {
  static constexpr std::size_t kMaxBones = 32;
  static constexpr std::size_t kMaxShapes = 3;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;  // of the vertices at rest; see UpdateBounds

  // Only a skinned mesh has these.
  std::vector<BoneWeights> skin;   // one a vertex
  std::vector<Mat4> inverseBinds;  // one a bone: from the mesh's space into that of the bone at rest
  std::vector<ShapeTarget> shapes;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  void UpdateBounds();
  // Gives each vertex the area-weighted mean of its triangles' normals.
  void SmoothNormals();
  // Adds the moved and tinted triangles of a mesh, without its skin and shapes. A mirroring transform is fine.
  void Append(const Mesh& other, const Mat4& transform = Mat4{1}, const Color& tint = {});
  // A plain mesh with the shapes (weights from 0 to 100, not clamped) and then the bones applied. `boneMatrices` take
  // a vertex from the mesh's space to the wanted one; with none, the mesh stays in its own.
  Mesh Posed(std::span<const float> shapeWeights, std::span<const Mat4> boneMatrices = {}) const;
};

using MeshRef = std::shared_ptr<const Mesh>;

// Updates the bounds and freezes the mesh. Throws std::invalid_argument when its lists do not fit together.
MeshRef Share(Mesh mesh);
// The same, but the mesh keeps the spare room of its lists, and stays open to whoever made it: for a mesh made anew
// so often that its lists are worth handing on to the next one.
std::shared_ptr<Mesh> ShareRoomy(Mesh mesh);

}  // namespace brawnik
