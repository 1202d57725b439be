/*
 * Turns the plan's rings and blots into coloured meshes that follow the planet's curve. Each cell
 * or blot layer is described by a function from fractions to a turn of the planet; Sheet samples
 * it on a grid, and LaySheet places a fine and a coarse version. The rings are laid before the
 * blots, and one random generator runs through both.
 */
#include "scenes/world/ground.h"

#include <algorithm>

namespace brawnik::world {
namespace {

constexpr float kStepDegrees = 6;
constexpr float kBlotStepDegrees = 12;
constexpr float kCoarseBelow = 0.12f;  // apparent size
constexpr float kBlotWobble = 0.22f;
constexpr float kBlotLayerWidth = 0.13f;

// A closed wavy line: from -1 to 1 over the bearings.
float Waves(float bearing, float phase) {
  // The weights add up to 1, which keeps the sum within -1 and 1. The angle is multiplied by whole
  // numbers only, so the line meets itself again at 360 degrees.
  const float angle = glm::radians(bearing);
  return 0.5f * std::sin(2 * angle + phase) + 0.3f * std::sin(5 * angle + 2 * phase) +
         0.2f * std::sin(9 * angle + 3 * phase);
}

// A sheet over the planet. `turnAt` takes fractions outward and clockwise.
template <class TurnAt>
MeshRef Sheet(const Planet& planet, glm::uvec2 steps, Color color, TurnAt turnAt) {
  Mesh sheet;
  for (std::uint32_t out = 0; out <= steps.x; ++out) {
    for (std::uint32_t round = 0; round <= steps.y; ++round) {
      const auto here = static_cast<std::uint32_t>(sheet.vertices.size());
      sheet.vertices.push_back(
          {.position = planet.PointAbove(turnAt(Vec2{out, round} / Vec2{steps})), .color = Pixel::From(color)});
      if (out == steps.x || round == steps.y) continue;
      // Vertices are stored round by round, steps.y + 1 to each. With steps of {1, 2}, vertex 0
      // has beyond = 3 and gives the triangles 0, 1, 4 and 0, 4, 3.
      const std::uint32_t beyond = here + steps.y + 1;
      sheet.indices.insert(sheet.indices.end(), {here, here + 1, beyond + 1, here, beyond + 1, beyond});
    }
  }
  return Share(std::move(sheet));
}

template <class TurnAt>
void LaySheet(SceneryView& ground, const Planet& planet, glm::uvec2 steps, Color color, float leastSize,
              TurnAt turnAt) {
  // The coarse sheet takes over below an apparent size of 0.12 and goes down to leastSize. Halving
  // rounds up, so 5 steps become 3 and a single step stays 1.
  ground.Place(SceneryView::ShareLevels({{Sheet(planet, steps, color, turnAt), std::max(kCoarseBelow, leastSize)},
                                         {Sheet(planet, (steps + 1u) / 2u, color, turnAt), leastSize}}));
}

// Flat steps sag below the ball, which shows less the further out they lie.
std::uint32_t StepsAcross(float width, float distance) {
  // A step may be a quarter of the distance long, held between 80 and 500. A width of 600 at
  // distance 1000 gives 600 / 250 = 2.4, so 3 steps.
  return std::max(Saturate<int>(std::ceil(width / std::clamp(0.25f * distance, 80.f, 500.f))), 1);
}

void LayRing(const Ring& ring, const Planet& planet, SceneryView& ground, Random& random) {
  // A cell is measured in distance and degrees. A ring from 100 to 400 with 3 rows and 12 sectors
  // has cells of 100 by 30; a fill of 0.5 covers 50 by 15 of each, and the first starts at 125.
  const Vec2 cell{(ring.distance.y - ring.distance.x) / ring.rows, 360.f / ring.sectors};
  const Vec2 covered = cell * ring.fill;
  const int colors = static_cast<int>(ring.colors.size());
  for (int row = 0; row < ring.rows; ++row) {
    for (int sector = 0; sector < ring.sectors; ++sector) {
      const Vec2 start = Vec2{ring.distance.x, 0} + cell * Vec2{row, sector} + (cell - covered) / 2.f;
      const glm::uvec2 steps{StepsAcross(covered.x, start.x), std::ceil(covered.y / kStepDegrees)};
      // Unshuffled, a whole row has one colour and the next row takes the next; shuffled, each
      // cell draws its own.
      const Color color = ring.colors[ring.shuffled ? random.Next(0, colors) : row % colors].color;
      LaySheet(ground, planet, steps, color, ring.leastSize, [&](Vec2 fraction) {
        const Vec2 place = start + covered * fraction;
        // Goes from 0 at the ring's inner edge to 1 at its outer edge, so the inner edge stays
        // round. The phase is the same for all cells, so neighbours that touch bend alike.
        const float outwardness = (place.x - ring.distance.x) / (ring.distance.y - ring.distance.x);
        return planet.TurnAt({place.x * (1 + ring.wobble * outwardness * Waves(place.y, 1.6f)), place.y});
      });
    }
  }
}

void LayBlots(const Blots& blots, const Planet& planet, SceneryView& ground, Random& random) {
  for (int index = 0; index < blots.spread.count; ++index) {
    const Quat center = planet.TurnAt(PlaceOf(blots.spread, index, random));
    const float size = Pick(random, blots.spread.scale), phase = random.Next(0.f, 100.f);
    float radius = size;
    for (const Paint& layer : blots.colors) {
      // A blot of size 200 gets ceil(200 / 225) = 1 step from centre to edge, one of size 1000
      // gets 2.
      const glm::uvec2 steps{StepsAcross(radius, size * 4.5f), 360 / kBlotStepDegrees};
      LaySheet(ground, planet, steps, layer.color, 0, [&](Vec2 fraction) {
        const float bearing = 360 * fraction.y;
        // The layer is shaped as if round the lifter, then turned to its place by center. The
        // shared phase makes the layers' outlines run alike, at 1, 0.87, 0.74 and so on of the
        // size.
        return center * planet.TurnAt({fraction.x * radius * (1 + kBlotWobble * Waves(bearing, phase)), bearing});
      });
      radius -= size * kBlotLayerWidth;
    }
  }
}

}  // namespace

void LayGround(const Plan& plan, const Planet& planet, SceneryView& ground) {
  // The fixed seed gives the same ground for the same plan. Another shuffled ring uses up draws,
  // and so moves the blots too.
  Random random{1};
  for (const Ring& ring : plan.rings) LayRing(ring, planet, ground, random);
  for (const Blots& blots : plan.blots) LayBlots(blots, planet, ground, random);
}

}  // namespace brawnik::world
