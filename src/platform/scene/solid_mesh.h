#pragma once

#include <optional>
#include <vector>

#include "platform/scene/listed.h"
#include "platform/scene/mesh.h"

namespace brawnik {

class SolidMesh;

// In the world.
struct RayHit {
  const SolidMesh* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// Lets rays hit the outside of a mesh, which is in the space of this object.
class SolidMesh : public Listed<SolidMesh> {
 public:
  explicit SolidMesh(Mesh mesh);

  std::optional<RayHit> Cast(const Ray& ray) const;

 private:
  Mesh mesh_;
  std::vector<Bounds> runBounds_;  // one for each run of triangles, so that a ray can skip most of them
};

// The nearest hit on any active collider.
std::optional<RayHit> CastRay(const Ray& ray);

}  // namespace brawnik
