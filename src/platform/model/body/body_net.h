#pragma once

#include <array>
#include <vector>

#include "platform/model/body/body_plan.h"
#include "platform/scene/mesh.h"

namespace brawnik {

// The skin of a body while it is being made: triangles between nodes. A node is one point of the surface, and shows
// up at several places of the picture where it lies on a seam.
struct BodyNet {
  struct Node {
    std::vector<Vec3> places;                         // by build
    std::array<float, Mesh::kMaxBones> weights = {};  // by bone
  };
  struct Corner {
    std::size_t node;
    Vec2 picture;
  };

  std::vector<Node> nodes;
  std::vector<std::array<Corner, 3>> triangles;
};

// Lofts the plan's tubes, sews each to the one it joins and smooths the junctions.
BodyNet WeaveBody(const BodyPlan& plan);

}  // namespace brawnik
