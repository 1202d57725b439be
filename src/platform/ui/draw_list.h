#pragma once

#include <optional>
#include <vector>

#include "platform/scene/texture.h"

namespace brawnik::ui {

// One frame of UI as quads in screen points, back to front: what the painter hands to the renderer.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    // The texture's alpha is multiplied by x, y is added, and the result is clamped. That leaves a picture as it is
    // and turns a distance field into an edge, so one shader draws sprites, shapes and text.
    Vec2 alphaRamp;
    Pixel color;
  };

  // Quads that can be drawn in one call.
  struct Batch {
    TextureRef texture;  // none for flat colour
    bool opaque = false;
    std::optional<Rect> clip;
    int quads = 0;
  };

  std::vector<Vertex> vertices;  // four a quad, in order around it
  std::vector<Batch> batches;
  bool coversScreen = false;  // it starts with an opaque backdrop, so nothing need be drawn under it
  // The first batches, of canvases that change in most frames, are drawn straight over the 3D picture in every frame,
  // and the rest over them through a layer that is kept between frames.
  std::size_t straightBatches = 0;
};

}  // namespace brawnik::ui
