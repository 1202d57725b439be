#pragma once

#include <vector>

#include "platform/scene/material.h"
#include "platform/scene/mesh.h"
#include "platform/scene/viewpoint.h"

namespace brawnik {

class Camera;
class MeshView;

// One draw call's worth of the scene, apart from its objects.
struct DrawItem {
  MeshRef mesh;
  Material material;
  Mat4 toWorld{1};
  std::vector<Mat4> bones;  // into the world; when there are none, toWorld stands for every bone
  std::array<float, Mesh::kMaxShapes> shapeWeights{};
  float apparentSize = 1;
  float distance = 0;  // from the eye, for the order of drawing
};

DrawItem ItemOf(const MeshView& view);

// The meshes, scenery and particles that the camera sees.
std::vector<DrawItem> VisibleItems(const Camera& camera, const Viewpoint& viewpoint);

}  // namespace brawnik
