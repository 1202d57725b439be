#pragma once

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"

namespace brawnik {

// Fills the viewport in one pass: the 3D picture scaled up to it, smoothed or not, and the UI layer over that.
class ScreenPass {
 public:
  enum class World { None, Plain, Smoothed };

  explicit ScreenPass(Gpu& gpu);

  // `ui` must have the viewport's size; `backdrop` stands where there is no 3D picture.
  void Draw(World world, GLuint picture, Vec2 pictureSize, GLuint ui, const Color& backdrop);

 private:
  Gpu& gpu_;
  GlProgram none_{"screen"};
  GlProgram plain_{"screen", "#define WORLD"};
  GlProgram smoothed_{"screen", "#define SMOOTH"};
  GlGeometry cover_;
};

}  // namespace brawnik
