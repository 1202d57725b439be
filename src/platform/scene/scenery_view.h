#pragma once

#include <limits>
#include <vector>

#include "platform/scene/mesh_view.h"
#include "platform/scene/viewpoint.h"

namespace brawnik {

// Thousands of things that never move, in one mesh and one draw call. Only the pieces that an eye can make out are
// drawn. The mesh is in the space of the world, so the object stays at the origin.
class SceneryView : public MeshView {
 public:
  // A run of the mesh's indices, and the ball that holds it.
  struct Piece {
    std::uint32_t firstIndex = 0, indexCount = 0;
    Vec3 center;
    float radius = 0;
    // Drawn from the first apparent size up to the second; two pieces that meet are a thing's two levels of detail.
    Vec2 apparentSizes{0, std::numeric_limits<float>::infinity()};
  };

  using MeshView::MeshView;

  std::vector<Piece> pieces;

  // The triangles of the pieces that are in the picture, large enough, and not beyond the Sky's horizon.
  std::vector<std::uint32_t> VisibleIndices(const Viewpoint& viewpoint) const;
};

}  // namespace brawnik
