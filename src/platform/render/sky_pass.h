#pragma once

#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"
#include "platform/scene/sky.h"
#include "platform/scene/viewpoint.h"

namespace brawnik {

// Fills with sky what nothing solid has covered. Below the horizon the sky has the horizon's colour, which the picture
// is cleared to, so only the cells of its grid that reach above the horizon are drawn.
class SkyPass {
 public:
  explicit SkyPass(Gpu& gpu);

  void Draw(const Sky& sky, const Viewpoint& viewpoint);
  static Color HorizonColor(const Sky& sky);

 private:
  // The cells of the grid that reach above a horizon seen through `lens` with that zenith and angle.
  std::vector<std::uint32_t> CellsAbove(Vec2 lens, Vec3 zenith, float horizonAngle) const;

  Gpu& gpu_;
  GlProgram program_{"sky"};
  std::vector<Vec2> corners_;
  std::vector<std::uint32_t> drawn_;  // the indices that the grid holds
  GlGeometry grid_;
};

}  // namespace brawnik
