#pragma once

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"
#include "platform/scene/sky.h"
#include "platform/scene/viewpoint.h"

namespace brawnik {

// Fills with sky what nothing solid has covered.
class SkyPass {
 public:
  explicit SkyPass(Gpu& gpu);

  void Draw(const Sky& sky, const Viewpoint& viewpoint);
  static Color HorizonColor(const Sky& sky);

 private:
  Gpu& gpu_;
  GlProgram program_{"sky"};
  GlGeometry grid_;
};

}  // namespace brawnik
