#pragma once

#include "platform/scene/texture.h"

namespace brawnik {

// How a mesh is shaded: tint x vertex colour x texture, in two soft tones with a rim light. It is a plain value, so
// every view has a copy of its own.
struct Material {
  // Ground is drawn before all else, each triangle over the earlier ones, so that flat layers do not flicker.
  enum class Blend { Ground, Opaque, Alpha, Additive };

  Color tint;
  TextureRef texture;  // none counts as white
  Blend blend = Blend::Opaque;
  float rim = 0.35f;  // strength of the light along the outline
  float gloss = 0;    // strength of the highlight
  bool unlit = false;
  bool twoSided = false;
  bool hazy = false;  // for scenery: fades into the sky with distance, and is quicker for having no rim or gloss
};

}  // namespace brawnik
