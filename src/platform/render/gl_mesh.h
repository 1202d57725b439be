#pragma once

#include "platform/render/gl_geometry.h"
#include "platform/scene/mesh.h"

namespace brawnik {

// The GPU's copy of a Mesh, laid out as the toon shader reads it.
struct GlMesh {
  explicit GlMesh(const Mesh& mesh);

  GlGeometry geometry;
  bool deformed;  // by bones or shapes
};

}  // namespace brawnik
