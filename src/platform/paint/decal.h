#pragma once

#include "platform/scene/texture.h"

namespace brawnik {

// What one stamp of paint looks like.
struct Decal {
  enum class Blend { Alpha, RestoreUnpainted };

  TextureRef shape;     // its alpha is the stamp, within the circle that fits it; none paints that whole circle
  float radius = 0.1f;  // in the world
  Color color;
  Blend blend = Blend::Alpha;
};

}  // namespace brawnik
