#pragma once

#include <map>

#include "platform/scene/mesh.h"

namespace brawnik {

// Rough stand-ins for one mesh, for when it covers so few pixels that most of its triangles are smaller than one.
class SpeckMeshes {
 public:
  explicit SpeckMeshes(const Mesh&) {}

  // `mesh` is the one this was made for, and is itself the answer unless it is drawn that small.
  const MeshRef& Choose(const MeshRef& mesh, float apparentSize);

 private:
  std::map<unsigned, MeshRef> byCells_;
};

}  // namespace brawnik
