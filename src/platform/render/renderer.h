#pragma once

#include <memory>
#include <vector>

#include "platform/render/draw_counts.h"
#include "platform/scene/texture.h"

namespace brawnik {

class Viewpoint;
struct DrawItem;

// The caller's word that a GL context is current.
struct GlCurrent {};

// The service that draws: first the cameras that have targets, then the main camera's picture at the render
// resolution, then the UI at the screen's. A backend installs it once it has a current GL context, which must outlive
// it. A headless run has none.
class Renderer {
 public:
  explicit Renderer(GlCurrent);
  ~Renderer();

  // `screen` is the part of the window, of `window` pixels, that the game fills, from the bottom left; the rest
  // becomes bars.
  void DrawFrame(glm::ivec2 window, const PixelRect& screen, unsigned framebuffer = 0);
  // Draws a frame of the screen's size and reads it back. Time is no object here, so its edges are always smooth.
  Texture Screenshot();
  Texture DrawPicture(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, glm::ivec2 size,
                      const Color& background);

  // Of the last frame.
  DrawCounts Counts() const;

 private:
  struct Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace brawnik
