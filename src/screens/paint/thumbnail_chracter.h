#pragma once

#include "platform/scene/mesh_view.h"

namespace brawnik {

// Marks the model that the pictures in the list of skins are taken of, and names the mesh that wears the skin.
class ThumbnailChracter : public Component {
 public:
  Handle<MeshView> meshRenderer;
};

}  // namespace brawnik
