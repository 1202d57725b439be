#pragma once

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"
#include "platform/ui/painter.h"

namespace brawnik {

// Draws every canvas over what the framebuffer holds. It owns the atlas, so a run without it rasterises nothing.
class UiPass {
 public:
  explicit UiPass(Gpu& gpu);

  // Collects this frame's quads. Sprites may be rendered from models meanwhile, so call it before any GL state is set.
  void Prepare();
  // Whether what was prepared hides all of the 3D picture.
  bool CoversScreen() const { return painter_.List().coversScreen; }
  // The viewport must be the screen. Expects, and leaves, blending and the scissor test off.
  void Draw();

 private:
  void Upload(const ui::DrawList& list);

  Gpu& gpu_;
  ui::Painter painter_;
  GlProgram textured_{"ui", "#define TEXTURED"};
  GlProgram flat_{"ui"};
  GlGeometry geometry_;
};

}  // namespace brawnik
