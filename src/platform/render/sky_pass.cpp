#include "platform/render/sky_pass.h"

#include <algorithm>

namespace brawnik {
namespace {

constexpr std::uint32_t kColumns = 5, kRows = 32;
constexpr float kRampDegrees = 36;

float Blend(const Sky& sky) { return Clamp01(sky.GetFloat("_Lerp")); }

}  // namespace

SkyPass::SkyPass(Gpu& gpu) : gpu_(gpu) {
  std::vector<Vec2> corners;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t row = 0; row <= kRows; ++row) {
    for (std::uint32_t column = 0; column <= kColumns; ++column) {
      const std::uint32_t here = corners.size(), above = here + kColumns + 1;
      corners.push_back(Vec2{column, row} / Vec2{kColumns, kRows} * 2.f - 1.f);
      if (row < kRows && column < kColumns)
        indices.insert(indices.end(), {here, here + 1, above + 1, here, above + 1, above});
    }
  }
  grid_.AddStream(sizeof(Vec2), {{0, 2}});
  grid_.SetVertices(corners);
  grid_.SetIndices(indices);
}

void SkyPass::Draw(const Sky& sky, const Viewpoint& viewpoint) {
  const Vec3 fromPlanet = viewpoint.Position() + Vec3{0, sky.planetRadius, 0};
  const float dip = std::acos(std::min(sky.planetRadius / glm::length(fromPlanet), 1.f));
  gpu_.BindTexture(sky.GetTexture("_Ramp2"), 1);
  gpu_.BindTexture(sky.GetTexture("_Ramp"), 0);
  program_.Use();
  program_.Set("ramp2", 1);
  program_.Set("blend", Blend(sky));
  program_.Set("lens", 1.f / Vec2{viewpoint.Projection()[0][0], viewpoint.Projection()[1][1]});
  program_.Set("zenith", glm::mat3{viewpoint.View()} * glm::normalize(fromPlanet));
  program_.Set("horizonAngle", glm::radians(90.f) + dip);
  program_.Set("rampAngle", glm::radians(kRampDegrees));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  gpu_.Draw(grid_);
  glDisable(GL_DEPTH_TEST);
}

Color SkyPass::HorizonColor(const Sky& sky) {
  const auto start = [](const TextureRef& ramp) { return ramp ? ramp->Sample({0, 0}) : Color{}; };
  return Mix(start(sky.GetTexture("_Ramp")), start(sky.GetTexture("_Ramp2")), Blend(sky));
}

}  // namespace brawnik
