#pragma once

#include "platform/scene/texture.h"

namespace brawnik {

// How a mesh is shaded: tint x vertex colour x texture, in two soft tones with a rim light. It is a plain value, so
// every view has a copy of its own.
struct Material {
  enum class Blend { Opaque, Alpha, Additive };

  Color tint;
  TextureRef texture;  // none counts as white
  Blend blend = Blend::Opaque;
  float rim = 0.35f;  // strength of the light along the outline
  float gloss = 0;    // strength of the highlight
  bool unlit = false;
  bool twoSided = false;
  bool hazy = false;  // fades into the sky with distance; for scenery
};

}  // namespace brawnik
