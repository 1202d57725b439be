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

  // Canvases that change in most frames are drawn straight onto the screen in every frame, under the layer of the
  // UI that is kept between frames or over it, wherever that keeps the order of what overlaps. Soft ones may be drawn
  // into the 3D picture instead, before all the rest; where there is no picture, they are drawn under the layer.
  enum class Place { Kept, Under, Over, Picture };

  // Quads that can be drawn in one call.
  struct Batch {
    TextureRef texture;  // none for flat colour
    bool opaque = false;
    std::optional<Rect> clip;
    int quads = 0;
    Place place = Place::Kept;
  };

  // The smallest rectangle around the quad's four corners.
  Rect QuadBounds(std::size_t quad) const {
    Rect bounds{vertices[quad * 4].position, vertices[quad * 4].position};
    for (std::size_t corner = 1; corner < 4; ++corner) {
      bounds.min = glm::min(bounds.min, vertices[quad * 4 + corner].position);
      bounds.max = glm::max(bounds.max, vertices[quad * 4 + corner].position);
    }
    return bounds;
  }

  std::vector<Vertex> vertices;  // four a quad, in order around it
  std::vector<Batch> batches;
  std::vector<std::size_t> opaqueQuads;  // in order: those that fill their shape with opaque colour
  bool coversScreen = false;             // it starts with an opaque backdrop, so nothing need be drawn under it
};

}  // namespace brawnik::ui
