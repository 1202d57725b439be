/*
 * Builds boxes, turned profiles and extruded outlines as grids of points handed to
 * Surface::AddGrid, with flat faces closed by single triangles. Points are repeated wherever the
 * normal or band changes. The winding of triangles is left to Surface, which takes it from the
 * normals, so the normals have to be right before a grid or triangle is added.
 */
#include "platform/model/shapes.h"

#include <algorithm>

namespace brawnik::modelling {
namespace {

Surface SharpBox(Vec3 half) {
  Surface surface;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      Vec3 normal{0}, across{0}, up{0};
      normal[axis] = side;
      across[(axis + 1) % 3] = up[(axis + 2) % 3] = 1;
      // Each face has four points of its own, since a shared corner could hold only one normal.
      const SurfacePoint face[] = {{(normal - across - up) * half, normal},
                                   {(normal + across - up) * half, normal},
                                   {(normal - across + up) * half, normal},
                                   {(normal + across + up) * half, normal}};
      surface.AddGrid(face, 2);
    }
  }
  return surface;
}

// The way to move the point at `index` so that both of its edges move inward by 1.
Vec2 Inward(const Outline& outline, std::size_t index) {
  const auto edgeDirection = [&](std::size_t stride) {
    // Sharp corners put several points in one place, so this walks on until it finds one that lies
    // apart. A stride of size - 1 walks backwards, thanks to the remainder.
    for (std::size_t i = 1; i < outline.size(); ++i) {
      const Vec2 away = outline[(index + i * stride) % outline.size()].position - outline[index].position;
      if (glm::length(away) > 1e-5f) return glm::normalize(away);
    }
    return Vec2{0};
  };
  const Vec2 ahead = edgeDirection(1), behind = edgeDirection(outline.size() - 1);
  const Vec2 first{-ahead.y, ahead.x}, second{behind.y, -behind.x};
  // On a straight line this is the plain normal; at a right angle it is (1, 1), about 1.41 long.
  // The floor of 0.35 stops a very sharp tip from flying far off.
  return (first + second) / std::max(1 + glm::dot(first, second), 0.35f);
}

void AddFace(Surface& surface, const Outline& outline, float z, float bevel) {
  const auto first = static_cast<std::uint32_t>(surface.points.size());
  std::vector<Vec2> polygon;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    if (glm::distance(outline[i].position, outline[i + 1].position) <= 1e-5f) continue;
    // The unmoved outline is what gets triangulated, while the surface receives the bevelled
    // points. Both grow together, so the indices of one fit the other.
    polygon.push_back(outline[i].position);
    surface.points.push_back({{outline[i].position + Inward(outline, i) * bevel, z}, {0, 0, glm::sign(z)}});
  }
  const std::vector<std::uint32_t> triangles = Triangulate(polygon);
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    surface.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
  }
}

}  // namespace

// A ball cut into its eight corners and pulled apart.
Surface RoundedBox(Vec3 size, float round, Fineness fineness) {
  const Vec3 half = size / 2.f;
  // Half the shortest side is the most the corners can take before they would overlap.
  round = std::min({round, half.x, half.y, half.z});
  if (round <= 0) return SharpBox(half);

  const int steps = fineness.Steps(round, 90);
  // Four quarters of steps + 1 points each, and one more to close the ring: 13 columns for 2
  // steps.
  const int columns = 4 * (steps + 1) + 1;
  std::vector<SurfacePoint> grid;
  for (int row = 0; row < 2 * (steps + 1); ++row) {
    const bool upper = row > steps;
    // The equator comes twice, once for each half, and the wall stretches between the two. With 2
    // steps the rows lie at -90, -45, 0, 0, 45 and 90 degrees.
    const Vec2 latitude = OnCircle(90.f * (row - upper) / steps - 90);
    for (int column = 0; column < columns; ++column) {
      const int quarter = column / (steps + 1) % 4;
      const Vec2 longitude = OnCircle(90 * (quarter + static_cast<float>(column % (steps + 1)) / steps));
      // The middle of the quarter is used because there neither sign can be 0.
      const Vec2 side = glm::sign(OnCircle(90.f * quarter + 45));
      const Vec3 normal{longitude.x * latitude.x, latitude.y, longitude.y * latitude.x};
      grid.push_back({Vec3{side.x, upper ? 1 : -1, side.y} * (half - round) + normal * round, normal});
    }
  }
  Surface surface;
  surface.AddGrid(grid, columns);
  // The first and last rows shrink to four distinct points, the corners of the flat bottom and
  // top, which the grid leaves open.
  for (const std::uint32_t row : {0, (2 * steps + 1) * columns}) {
    const auto corner = [&](int quarter) { return row + quarter * (steps + 1); };
    surface.AddTriangle(corner(0), corner(1), corner(2));
    surface.AddTriangle(corner(0), corner(2), corner(3));
  }
  return surface;
}

Surface Lathe(const Outline& profile, Spin spin) {
  const int wedges = std::max(spin.wedges, 1);
  // Rounded up for each wedge, so 10 sides in 4 wedges become 3 steps each, 12 in all.
  const int steps = std::max(Saturate<int>(std::ceil(spin.sides * spin.degrees / 360 / wedges)), 1);
  Surface surface;
  for (int wedge = 0; wedge < wedges; ++wedge) {
    std::vector<SurfacePoint> grid;
    for (int step = 0; step <= steps; ++step) {
      const Vec2 turn = OnCircle(spin.degrees * (static_cast<float>(wedge * steps + step) / (wedges * steps) - 0.5f));
      const auto turned = [&](Vec2 flat) { return Vec3{flat.x * turn.y, flat.y, flat.x * turn.x}; };
      for (const OutlinePoint& point : profile) {
        grid.push_back({turned(point.position), turned(point.normal), spin.wedges > 0 ? wedge : point.band});
      }
    }
    // One grid a wedge: neighbours repeat the points on their border, and so each can keep its own
    // band.
    surface.AddGrid(grid, profile.size());
  }
  return surface;
}

Surface Extrude(const Outline& outline, float depth, float bevel) {
  const float half = depth / 2;
  bevel = std::min(bevel, half);
  std::vector<SurfacePoint> grid;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[i].position, inner = edge + Inward(outline, i) * bevel;
    const Vec3 outward{outline[i].normal, 0};
    // From front to back: with depth 0.1 and bevel 0.02 the four lie at z 0.05, 0.03, -0.03 and
    // -0.05. Without a bevel the outer strips have no area, and AddTriangle drops them.
    grid.insert(grid.end(), {{{inner, half}, {0, 0, 1}},
                             {{edge, half - bevel}, outward},
                             {{edge, bevel - half}, outward},
                             {{inner, -half}, {0, 0, -1}}});
  }
  Surface surface;
  surface.AddGrid(grid, 4);
  AddFace(surface, outline, half, bevel);
  AddFace(surface, outline, -half, bevel);
  return surface;
}

}  // namespace brawnik::modelling
