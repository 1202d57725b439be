/*
 * Sweeps a circle along a path and returns the skin as one grid; each path point holds a position
 * and, in w, a radius. RingsAlong cuts the path into cross-sections, Lid adds those that close
 * either end, and Tube gives each ring the same number of points. The path needs at least two
 * points, since both the ends and their imagined neighbours are worked out from pairs.
 */
#include <algorithm>

#include "platform/model/shapes.h"

namespace brawnik::modelling {
namespace {

struct Ring {
  Vec3 center;
  Vec3 along;
  float radius;
  Vec2 normal;  // outward and forward
  int band;
};

// Continues the path in a straight line past either end, so that the spline has a neighbour there:
// values 3 and 5 at the start put 1 before them.
Vec4 PathPoint(std::span<const Vec4> path, int i) {
  const int last = static_cast<int>(path.size()) - 1;
  if (i < 0) return 2.f * path[0] - path[1];
  return i > last ? 2.f * path[last] - path[last - 1] : path[i];
}

// Each span writes a ring at both its ends, so an inner path point gets two in the same place, one
// for each band.
std::vector<Ring> RingsAlong(std::span<const Vec4> path, bool curved, Fineness fineness) {
  std::vector<Ring> rings;
  for (int span = 0; span + 1 < static_cast<int>(path.size()); ++span) {
    const Vec4 from = path[span], to = path[span + 1];
    const auto at = [&](float t) {
      return OnSpline(PathPoint(path, span - 1), from, to, PathPoint(path, span + 2), t);
    };
    const float stray =
        std::max(glm::distance(at(0.33f), Mix(from, to, 0.33f)), glm::distance(at(0.67f), Mix(from, to, 0.67f)));
    // The gap between chord and curve shrinks with the square of the steps, hence the root: a
    // stray of 8 times the tolerance gives 2.83, so 3 steps.
    const int steps = curved ? std::clamp(Saturate<int>(std::ceil(std::sqrt(stray / fineness.tolerance))), 1, 12) : 1;
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Vec4 point = step == steps ? to : at(t);
      const Vec4 change = at(t + 0.001f) - at(t - 0.001f);
      // At a path point the directions to both neighbours are added. The last ring of one span and
      // the first of the next use the same neighbours, so they tilt alike and leave no gap.
      const Vec3 forward = step == steps || step == 0
                               ? Direction(Vec3{point - PathPoint(path, span + (step > 0) - 1)}) +
                                     Direction(Vec3{PathPoint(path, span + (step > 0) + 1) - point})
                               : Vec3{change};
      // Perpendicular to the slope of the radius: gaining 3 in radius over a length of 4 gives
      // (0.8, -0.6), which leans backward.
      const Vec2 normal = Direction(Vec2{glm::length(Vec3{change}), -change.w});
      rings.push_back({point, Direction(forward), std::max(point.w, 0.f), normal, span});
    }
  }
  return rings;
}

// The rings that close a tube beyond `end`, going outward. `way` is 1 at its far end and -1 at its near end.
std::vector<Ring> Lid(const Ring& end, float way, const TubeStyle& style) {
  if (end.radius == 0) return {};
  if (!style.roundEnds) {
    // The first ring repeats the end with a normal along the axis, which keeps the rim sharp; the
    // second shrinks to the centre.
    return {{end.center, end.along, end.radius, {0, way}, end.band}, {end.center, end.along, 0, {0, way}, end.band}};
  }
  std::vector<Ring> rings;
  const int steps = std::max(style.sides / 4, 1);
  // Starts at 1 because the end itself is the ring at 0 degrees. With 8 sides, the rings lie at 45
  // and 90 degrees.
  for (int step = 1; step <= steps; ++step) {
    const Vec2 normal = OnCircle(way * 90 * step / steps);
    rings.push_back(
        {end.center + end.along * (end.radius * normal.y), end.along, end.radius * normal.x, normal, end.band});
  }
  return rings;
}

}  // namespace

Surface Tube(std::span<const Vec4> path, TubeStyle style, Fineness fineness) {
  std::vector<Ring> rings = RingsAlong(path, style.curved, fineness);
  const std::vector<Ring> near = Lid(rings.front(), -1, style), far = Lid(rings.back(), 1, style);
  // The near lid was built going outward, so it goes in reversed to make the rings run from one
  // tip to the other.
  rings.insert(rings.begin(), near.rbegin(), near.rend());
  rings.insert(rings.end(), far.begin(), far.end());

  // Each ring inherits its sideways direction from the one before, so the tube never twists.
  Vec3 side = std::abs(rings.front().along.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
  std::vector<SurfacePoint> grid;
  for (const Ring& ring : rings) {
    side = Direction(side - ring.along * glm::dot(side, ring.along));
    // Runs up to and including `sides`: the point at 360 degrees repeats the first to close the
    // seam, hence the extra column below.
    for (int step = 0; step <= style.sides; ++step) {
      const Vec2 turn = OnCircle(360.f * step / style.sides);
      const Vec3 outward = side * turn.x + glm::cross(ring.along, side) * turn.y;
      grid.push_back(
          {ring.center + outward * ring.radius, outward * ring.normal.x + ring.along * ring.normal.y, ring.band});
    }
  }
  Surface surface;
  surface.AddGrid(grid, style.sides + 1);
  return surface;
}

}  // namespace brawnik::modelling
