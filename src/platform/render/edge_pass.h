#pragma once

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"

namespace brawnik {

// Fills the viewport with a picture and smooths its edges: the cheap stand-in for multisampling.
class EdgePass {
 public:
  explicit EdgePass(Gpu& gpu);

  void Draw(GLuint picture, Vec2 pictureSize);

 private:
  Gpu& gpu_;
  GlProgram program_{"smooth_edges"};
  GlGeometry cover_;
};

}  // namespace brawnik
