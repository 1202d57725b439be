/*
 * Builds, joins, poses and freezes triangle meshes. Code that fills a mesh can smooth its normals
 * or append others to it, and then hands it to Share or ShareRoomy, which check that its lists fit
 * together and compute the bounds anew. Posed relies on those checks, as it indexes skin, bones
 * and shapes without testing them again, and returns a plain mesh that can be shared in turn.
 */
#include "platform/scene/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace brawnik {
namespace {

Vec3 Unit(Vec3 normal) {
  const float length = glm::length(normal);
  // A normal of no length, as at a vertex without triangles, becomes straight up instead of a
  // division by zero.
  return length > 0 ? normal / length : Vec3{0, 1, 0};
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(std::string("A mesh has ") + what);
}

void Check(const Mesh& mesh) {
  const std::size_t count = mesh.vertices.size();
  Require(mesh.indices.size() % 3 == 0, "an unfinished triangle");
  // The largest element of an empty list is undefined, hence the test for empty first.
  Require(mesh.indices.empty() || std::ranges::max(mesh.indices) < count, "an index past its vertices");
  Require(mesh.inverseBinds.size() <= Mesh::kMaxBones, "too many bones");
  Require(mesh.shapes.size() <= Mesh::kMaxShapes, "too many shapes");
  Require(mesh.skin.empty() || mesh.skin.size() == count, "bone weights for only some vertices");
  for (const BoneWeights& vertex : mesh.skin) {
    // All four slots are checked, even those with a weight of 0, because Posed reads the matrix of
    // each.
    Require(std::ranges::max(vertex.bones) < mesh.inverseBinds.size(), "a weight for a bone it lacks");
  }
  for (const ShapeTarget& shape : mesh.shapes) {
    Require(
        shape.positionOffsets.size() == count && (shape.normalOffsets.empty() || shape.normalOffsets.size() == count),
        "a shape for only some vertices");
  }
}

}  // namespace

void Mesh::UpdateBounds() {
  bounds = {};
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
}

void Mesh::SmoothNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3{0};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    // The cross product is left at its full length, twice the triangle's area, and that is what
    // weights the mean.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) vertex.normal = Unit(vertex.normal);
}

// The other mesh must not be this one, since the loops read its lists while these grow.
void Mesh::Append(const Mesh& other, const Mat4& transform, const Color& tint) {
  // Taken before anything is added: with 4 vertices here, index 2 of the other mesh becomes 6.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 linear{transform};
  // The inverse transpose keeps normals at right angles to their surface under an uneven scale. It
  // needs a transform that can be inverted, so no axis may be scaled to 0.
  const glm::mat3 turn = glm::transpose(glm::inverse(linear));
  const bool tinted = tint != Color{};
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4{vertex.position, 1};
    vertex.normal = Unit(turn * vertex.normal);
    if (tinted) vertex.color = Pixel::From(vertex.color.ToColor() * tint);
    bounds.Add(vertex.position);
    vertices.push_back(vertex);
  }
  // A mirroring turns the winding round, so the last two corners swap: i, i + 2, i + 1 in place of
  // i, i + 1, i + 2.
  const std::size_t mirrored = glm::determinant(linear) < 0;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (std::size_t corner : {i, i + 1 + mirrored, i + 2 - mirrored}) indices.push_back(first + other.indices[corner]);
  }
}

Mesh Mesh::Posed(std::span<const float> shapeWeights, std::span<const Mat4> boneMatrices) const {
  Mesh posed{.vertices = vertices, .indices = indices};
  // With too few matrices the bones are left out altogether, but the shapes still apply.
  const bool skinned = !skin.empty() && boneMatrices.size() >= inverseBinds.size();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& vertex = posed.vertices[i];
    for (std::size_t s = 0; s < std::min(shapes.size(), shapeWeights.size()); ++s) {
      // A weight of 50 adds half the offset, and the offsets of several shapes add up. This comes
      // before the bones, because offsets are in the space of the mesh at rest.
      vertex.position += shapes[s].positionOffsets[i] * (shapeWeights[s] / 100);
      if (!shapes[s].normalOffsets.empty()) vertex.normal += shapes[s].normalOffsets[i] * (shapeWeights[s] / 100);
    }
    if (skinned) {
      Mat4 blend{0};
      for (int slot = 0; slot < 4; ++slot) blend += boneMatrices[skin[i].bones[slot]] * skin[i].weights[slot];
      vertex.position = blend * Vec4{vertex.position, 1};
      // The 0 keeps the bones' movement out of the normal, which only turns and scales.
      vertex.normal = blend * Vec4{vertex.normal, 0};
    }
    vertex.normal = Unit(vertex.normal);
  }
  posed.UpdateBounds();
  return posed;
}

MeshRef Share(Mesh mesh) {
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return ShareRoomy(std::move(mesh));
}

std::shared_ptr<Mesh> ShareRoomy(Mesh mesh) {
  // Checked before anything is shared, so a mesh that throws never reaches a view.
  Check(mesh);
  mesh.UpdateBounds();
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace brawnik
