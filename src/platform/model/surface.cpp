/*
 * Collects points and triangles into a surface, deforms it, and works out how finely curves are to
 * be divided. AddGrid goes through AddTriangle, which settles the winding by the normals. Taper
 * and Bend correct the normals as they move points; Roughen does not, and Facet replaces them with
 * one normal per triangle.
 */
#include "platform/model/surface.h"

#include <algorithm>

namespace brawnik::modelling {
namespace {

constexpr int kMostSteps = 64;

Vec3 Noise(Vec3 position) {
  // The noise depends on the position alone, so repeated points on a seam move together and no gap
  // opens.
  const glm::ivec3 cell{glm::round(position * 211.f)};
  std::uint32_t state = 0x9e3779b9u;
  for (int axis = 0; axis < 3; ++axis) state = (state ^ static_cast<std::uint32_t>(cell[axis])) * 0x85ebca6bu + 1;
  Vec3 noise;
  for (int axis = 0; axis < 3; ++axis) {
    state = (state ^ state >> 15) * 0xc2b2ae35u + 1;
    noise[axis] = static_cast<float>(state >> 16) / 32767.5f - 1;
  }
  return noise;
}

}  // namespace

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 toB = points[b].position - points[a].position;
  const Vec3 toC = points[c].position - points[a].position;
  const Vec3 face = glm::cross(toB, toC);
  // Drops triangles with next to no area, such as those where a profile touches its axis. The
  // limit grows with the edges, so small models are not thinned out.
  if (glm::length(face) <= 1e-5f * (glm::dot(toB, toB) + glm::dot(toC, toC))) return;
  if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Surface::AddGrid(std::span<const SurfacePoint> grid, std::size_t columns) {
  const auto first = static_cast<std::uint32_t>(points.size());
  const auto width = static_cast<std::uint32_t>(columns);
  points.insert(points.end(), grid.begin(), grid.end());
  for (std::uint32_t at = first; at + width + 1 < points.size(); ++at) {
    // The last column has no neighbour to its right; going on would join it to the start of the
    // next row.
    if ((at - first) % width == width - 1) continue;
    AddTriangle(at, at + 1, at + width + 1);
    AddTriangle(at, at + width + 1, at + width);
  }
}

void Surface::Taper(Vec2 top) {
  if (points.empty()) return;
  const auto [low, high] = std::ranges::minmax(points, {}, [](const SurfacePoint& point) { return point.position.y; });
  // With top (0.5, 1) and a height of 2 the slope is (-0.25, 0), which scales x by 0.5 at the top.
  const Vec2 slope = (top - 1.f) / std::max(high.position.y - low.position.y, 1e-6f);
  for (auto& [position, normal, band] : points) {
    const Vec2 scale = glm::max(1.f + slope * (position.y - low.position.y), 1e-3f);
    const Vec2 sideways = Vec2{normal.x, normal.z} / scale;
    // Needs the position as it was before the line below scales it.
    normal =
        Direction(Vec3{sideways.x, normal.y - glm::dot(sideways, slope * Vec2{position.x, position.z}), sideways.y});
    position *= Vec3{scale.x, 1, scale.y};
  }
}

void Surface::Bend(float amount) {
  for (auto& [position, normal, band] : points) {
    normal = Direction(Vec3{normal.x - 2 * amount * position.x * normal.y, normal.y, normal.z});
    position.y += amount * position.x * position.x;
  }
}

void Surface::Roughen(float amount) {
  for (SurfacePoint& point : points) point.position += Noise(point.position) * amount;
}

void Surface::Facet() {
  std::vector<SurfacePoint> corners;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 origin = points[indices[i]].position;
    const Vec3 normal =
        Direction(glm::cross(points[indices[i + 1]].position - origin, points[indices[i + 2]].position - origin));
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      corners.push_back({points[indices[corner]].position, normal, points[indices[corner]].band});
      // Overwritten only after the old index has been read; points is replaced after the loop for
      // the same reason.
      indices[corner] = static_cast<std::uint32_t>(corner);
    }
  }
  points = std::move(corners);
}

int Fineness::Steps(float radius, float degrees) const {
  // A chord across an angle a strays from its arc by about radius * a * a / 8, and this keeps that
  // near the tolerance. Radius 1, 180 degrees and a tolerance of 0.005 give 15.7, so 16 steps.
  const float steps = glm::radians(degrees) * std::sqrt(std::abs(radius) / (8 * tolerance));
  return std::clamp(Saturate<int>(std::round(steps)), 1, kMostSteps);
}

// An even number, so that round things are as symmetrical as they are meant to be.
int Fineness::Sides(float radius) const { return std::max(2 * Steps(radius, 180), kFewestSides); }

}  // namespace brawnik::modelling
