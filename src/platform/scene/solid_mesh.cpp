/*
 * Finds where a ray first meets the front of a triangle mesh. The constructor boxes the triangles
 * in runs; Cast takes the ray into the mesh's space, passes over the runs whose box it misses, and
 * tests the triangles of the others one by one. CastRay keeps the nearest result among the active
 * meshes.
 */
#include "platform/scene/solid_mesh.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

// A multiple of 3, so that no triangle is split between two runs.
constexpr std::size_t kRunIndices = 3 * 32;
// Triangles overlap by this much, so that no ray slips through between two of them.
constexpr float kOverlap = 1e-5f;

struct Crossing {
  float distance;
  Vec3 normal;
};

// Cuts the ray to the stretch between the box's two planes on each axis; something must be left
// after all three. As `enters` starts at 0, a box wholly behind the origin fails, and one around
// the origin passes.
bool Passes(Vec3 origin, Vec3 direction, const Bounds& box) {
  float enters = 0, leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - kOverlap - origin[axis], high = box.max[axis] + kOverlap - origin[axis];
    // Parallel to these planes the ray is between them everywhere or nowhere, and dividing by 0
    // could give NaN.
    if (direction[axis] == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    enters = std::max(enters, std::min(low / direction[axis], high / direction[axis]));
    leaves = std::min(leaves, std::max(low / direction[axis], high / direction[axis]));
  }
  return enters <= leaves;
}

std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec3 toB = b.position - a.position, toC = c.position - a.position, face = glm::cross(toB, toC);
  const float approach = -glm::dot(direction, face);
  // Turns down triangles seen from behind or edge-on, and NaN too, which `approach <= 0` would let
  // through.
  if (!(approach > 0)) return std::nullopt;
  const Vec3 offset = origin - a.position, swept = glm::cross(offset, direction);
  // The shares are the weights of the corners at the hit, and they add up to 1. For corners
  // (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25,0.25,2) along (0,0,-1), approach is 1, the
  // shares of a, b and c are 0.5, 0.25 and 0.25, and the distance is 2.
  const float shareB = glm::dot(toC, swept) / approach, shareC = -glm::dot(toB, swept) / approach;
  const float shareA = 1 - shareB - shareC, distance = glm::dot(offset, face) / approach;
  if (distance < 0 || std::min({shareA, shareB, shareC}) < -kOverlap) return std::nullopt;
  return Crossing{distance, a.normal * shareA + b.normal * shareB + c.normal * shareC};
}

}  // namespace

SolidMesh::SolidMesh(Mesh mesh) : mesh_(std::move(mesh)) {
  for (std::size_t i = 0; i < mesh_.indices.size(); ++i) {
    if (i % kRunIndices == 0) runBounds_.emplace_back();
    // at() throws for an index without a vertex, so Cast can look corners up unchecked.
    runBounds_.back().Add(mesh_.vertices.at(mesh_.indices[i]).position);
  }
}

std::optional<RayHit> SolidMesh::Cast(const Ray& ray) const {
  // The direction keeps its scale, so distances along it are still those of the world.
  const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
  const Vec3 origin = toLocal * Vec4{ray.origin, 1}, direction = toLocal * Vec4{ray.direction, 0};
  const auto corner = [&](std::size_t i) -> const Vertex& { return mesh_.vertices[mesh_.indices[i]]; };

  std::optional<Crossing> nearest;
  for (std::size_t run = 0; run < runBounds_.size(); ++run) {
    if (!Passes(origin, direction, runBounds_[run])) continue;
    const std::size_t end = std::min((run + 1) * kRunIndices, mesh_.indices.size());
    for (std::size_t i = run * kRunIndices; i + 2 < end; i += 3) {
      const auto crossing = Cross(origin, direction, corner(i), corner(i + 1), corner(i + 2));
      if (crossing && (!nearest || crossing->distance < nearest->distance)) nearest = crossing;
    }
  }
  if (!nearest) return std::nullopt;
  // The vector stands left of the matrix, which multiplies by the transpose of the inverse: this
  // keeps normals upright to the surface under uneven scale.
  return RayHit{this, ray.origin + ray.direction * nearest->distance,
                glm::normalize(nearest->normal * glm::mat3{toLocal}), nearest->distance};
}

std::optional<RayHit> CastRay(const Ray& ray) {
  std::optional<RayHit> nearest;
  for (const SolidMesh* collider : SolidMesh::AllActive()) {
    const std::optional<RayHit> hit = collider->Cast(ray);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

}  // namespace brawnik
