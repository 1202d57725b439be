/*
 * Draws the sky as a grid over the whole viewport, leaving out the cells that lie wholly below the
 * horizon. Draw finds the horizon from the viewer's place above the planet, has CellsAbove choose
 * the cells, and uploads their indices only when the choice differs from the last. The depth test
 * keeps the sky behind what is already drawn, so solid things must come first.
 */
#include "platform/render/sky_pass.h"

#include <algorithm>

namespace brawnik {
namespace {

constexpr std::uint32_t kColumns = 5, kRows = 32;
constexpr float kRampDegrees = 36;
// So that a cell that only touches the horizon is drawn.
constexpr float kHorizonLeeway = 1e-3f;

float Blend(const Sky& sky) { return Clamp01(sky.GetFloat("_Lerp")); }

}  // namespace

SkyPass::SkyPass(Gpu& gpu) : gpu_(gpu) {
  for (std::uint32_t row = 0; row <= kRows; ++row) {
    for (std::uint32_t column = 0; column <= kColumns; ++column) {
      corners_.push_back(Vec2{column, row} / Vec2{kColumns, kRows} * 2.f - 1.f);
    }
  }
  grid_.AddStream(sizeof(Vec2), {{0, 2}});
  grid_.SetVertices(corners_);
}

// Each corner becomes a direction in view space and is measured by its angle from the zenith. A
// cosine falls as its angle grows, so a greater cosine means higher in the sky; the cap at pi
// keeps that true.
std::vector<std::uint32_t> SkyPass::CellsAbove(Vec2 lens, Vec3 zenith, float horizonAngle) const {
  // What lies below the horizon is the planet's disc, and that is convex: a cell whose corners all lie in it is
  // wholly in it.
  const float leastCosine = std::cos(std::min(horizonAngle + kHorizonLeeway, glm::pi<float>()));
  std::vector<bool> showsSky;
  for (const Vec2& corner : corners_) {
    showsSky.push_back(glm::dot(glm::normalize(Vec3{corner * lens, -1}), zenith) > leastCosine);
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t row = 0; row < kRows; ++row) {
    for (std::uint32_t column = 0; column < kColumns; ++column) {
      // A row has kColumns + 1 = 6 corners, so the cell at row 2, column 3 starts at corner 15 and
      // has corner 21 above it.
      const std::uint32_t here = row * (kColumns + 1) + column, above = here + kColumns + 1;
      if (showsSky[here] || showsSky[here + 1] || showsSky[above] || showsSky[above + 1])
        indices.insert(indices.end(), {here, here + 1, above + 1, here, above + 1, above});
    }
  }
  return indices;
}

void SkyPass::Draw(const Sky& sky, const Viewpoint& viewpoint) {
  // The planet's centre lies one radius below the origin.
  const Vec3 fromPlanet = viewpoint.Position() + Vec3{0, sky.planetRadius, 0};
  // How far the horizon sinks below level: at twice the radius from the centre, acos(0.5) is 60
  // degrees. The cap gives a viewer beneath the surface no dip, where acos would otherwise yield
  // NaN.
  const float dip = std::acos(std::min(sky.planetRadius / glm::length(fromPlanet), 1.f));
  // Half the width and height of the view at a distance of 1, which turns a grid corner into a
  // direction.
  const Vec2 lens = 1.f / Vec2{viewpoint.Projection()[0][0], viewpoint.Projection()[1][1]};
  const Vec3 zenith = glm::mat3{viewpoint.View()} * glm::normalize(fromPlanet);
  const float horizonAngle = glm::radians(90.f) + dip;
  if (std::vector<std::uint32_t> cells = CellsAbove(lens, zenith, horizonAngle); cells != drawn_) {
    drawn_ = std::move(cells);
    grid_.SetIndices(drawn_);
  }
  gpu_.BindTexture(sky.GetTexture("_Ramp2"), 1);
  gpu_.BindTexture(sky.GetTexture("_Ramp"), 0);
  program_.Use();
  program_.Set("ramp2", 1);
  program_.Set("blend", Blend(sky));
  program_.Set("lens", lens);
  program_.Set("zenith", zenith);
  program_.Set("horizonAngle", horizonAngle);
  program_.Set("rampAngle", glm::radians(kRampDegrees));

  glEnable(GL_DEPTH_TEST);
  // Lets a fragment pass at a depth equal to the stored one, which GL_LESS would refuse.
  glDepthFunc(GL_LEQUAL);
  gpu_.Draw(grid_);
  glDisable(GL_DEPTH_TEST);
}

// Mixes the first colours of both ramps by the same blend that Draw uses. A missing ramp counts as
// a default Color.
Color SkyPass::HorizonColor(const Sky& sky) {
  const auto start = [](const TextureRef& ramp) { return ramp ? ramp->Sample({0, 0}) : Color{}; };
  return Mix(start(sky.GetTexture("_Ramp")), start(sky.GetTexture("_Ramp2")), Blend(sky));
}

}  // namespace brawnik
