#pragma once

#include "platform/render/gl_geometry.h"
#include "platform/scene/mesh.h"

namespace brawnik {

// The GPU's copy of a Mesh, laid out as the toon shader reads it.
struct GlMesh {
  explicit GlMesh(const Mesh& mesh);

  // Takes another mesh into the same buffers, if it is laid out alike: one that is not deformed.
  bool Refill(const Mesh& mesh);
  // Whether Refill would take it without making more room.
  bool Fits(const Mesh& mesh) const;

  GlGeometry geometry;
  bool deformed;  // by bones or shapes
};

}  // namespace brawnik
