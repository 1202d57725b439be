/*
 * Turns drawn points into outlines, which are positions with normals, and fills polygons with
 * triangles. Polyline answers for neighbours beyond the first and last point, so the cornered and
 * the curved outline can walk edge by edge without special cases. Normals lie to the right of the
 * direction of travel, which is outward only while the solid is on the left; a closed polygon
 * therefore has to run counter-clockwise, and CounterClockwise sees to that.
 */
#include "platform/model/outline.h"

#include <algorithm>
#include <numeric>

namespace brawnik::modelling {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 RightOf(Vec2 along) { return Direction(Vec2{along.y, -along.x}); }
// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; hence
// the clamp.
float DegreesBetween(Vec2 a, Vec2 b) { return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f))); }

// The drawn points, readable past both ends.
struct Polyline {
  std::span<const Vec2> points;
  Ends ends;

  int Count() const { return static_cast<int>(points.size()); }
  int Edges() const { return ends == Ends::Joined ? Count() : Count() - 1; }
  bool IsCorner(int i) const { return ends == Ends::Joined || (i > 0 && i < Count() - 1); }
  float EdgeLength(int i) const { return glm::distance((*this)[i], (*this)[i + 1]); }

  Vec2 operator[](int i) const {
    // Adding Count() first keeps the remainder from going negative for index -1.
    if (ends == Ends::Joined) return points[(i + Count()) % Count()];
    if (i < 0) return Beyond(points[0], points[1]);
    if (i >= Count()) return Beyond(points[Count() - 1], points[Count() - 2]);
    return points[i];
  }

  // An end on the axis of a lathe continues into its own mirror image, which closes the shape smoothly.
  static Vec2 Beyond(Vec2 end, Vec2 inner) { return end.x == 0 ? Vec2{-inner.x, inner.y} : 2.f * end - inner; }
};

// The length taken off both edges at a corner. Open ends and turns under 5 degrees are left alone.
// Half an edge is the most one corner may take, so the cuts at its two ends cannot overlap: a
// round of 0.3 beside edges of 0.4 and 1 gives 0.2.
float CornerCut(const Polyline& line, int corner, float round) {
  if (!line.IsCorner(corner)) return 0;
  if (DegreesBetween(RightOf(line[corner] - line[corner - 1]), RightOf(line[corner + 1] - line[corner])) < 5) return 0;
  return std::min({round, line.EdgeLength(corner - 1) / 2, line.EdgeLength(corner) / 2});
}

bool IsEar(std::span<const Vec2> polygon, std::span<const std::uint32_t> left, Vec2 a, Vec2 b, Vec2 c) {
  if (Cross(b - a, c - b) <= 0) return false;
  return std::ranges::none_of(left, [&](std::uint32_t index) {
    const Vec2 point = polygon[index];
    // Compared by position and not by index, so another point lying exactly on a corner does not
    // block the ear.
    if (point == a || point == b || point == c) return false;
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
  });
}

}  // namespace

Outline CorneredOutline(std::span<const Vec2> corners, Ends ends, float round, Fineness fineness) {
  const Polyline line{corners, ends};
  Outline outline;
  for (int edge = 0; edge < line.Edges(); ++edge) {
    const Vec2 corner = line[edge + 1];
    const Vec2 along = Direction(corner - line[edge]);
    const Vec2 next = Direction(line[edge + 2] - corner);
    const float cut = CornerCut(line, edge + 1, round);
    outline.push_back({line[edge] + along * CornerCut(line, edge, round), RightOf(along), edge});
    // A sharp corner gets one step, which puts the corner down with this edge's normal; the next
    // edge then starts at the same position with its own.
    const int steps = cut > 0 ? fineness.Steps(cut, DegreesBetween(along, next)) : 1;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve with the corner as its control point. Its end at t = 1 is left out,
      // being the first point the next edge adds.
      outline.push_back(
          {corner + cut * (t * t * next - (1 - t) * (1 - t) * along), RightOf(Mix(along, next, t)), edge});
    }
  }
  // The first point is repeated to close the loop; AddFace counts on this when it leaves out the
  // last one.
  if (ends == Ends::Joined) outline.push_back(outline.front());
  return outline;
}

Outline CurvedOutline(std::span<const Vec2> points, Ends ends, Fineness fineness) {
  const Polyline line{points, ends};
  Outline outline;
  for (int edge = 0; edge < line.Edges(); ++edge) {
    const auto at = [&](float t) { return OnSpline(line[edge - 1], line[edge], line[edge + 1], line[edge + 2], t); };
    const auto normal = [&](float t) { return RightOf(at(t + 0.01f) - at(t - 0.01f)); };
    // Measured by way of the middle, as an S-shaped edge can start and end in the same direction.
    // The extra degree keeps the division below from meeting 0.
    const float bend = DegreesBetween(normal(0), normal(0.5f)) + DegreesBetween(normal(0.5f), normal(1)) + 1;
    const int steps = fineness.Steps(line.EdgeLength(edge) / glm::radians(bend), bend);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // The last step takes the drawn point itself, so that neighbouring edges meet exactly.
      outline.push_back({step == steps ? line[edge + 1] : at(t), normal(t), edge});
    }
  }
  return outline;
}

Outline ArcOutline(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps, int bands) {
  Outline outline;
  for (int band = 0; band < bands; ++band) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 normal =
          OnCircle(Mix(fromDegrees, toDegrees, static_cast<float>(band * steps + step) / (bands * steps)));
      outline.push_back({center + normal * radius, normal, band});
    }
  }
  return outline;
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> polygon) {
  float area = 0;
  // Twice the signed area, which is negative for a clockwise polygon.
  for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon) {
  std::vector<std::uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> triangles;
  // Cuts off one ear at a time. A full round of misses ends the loop, so a polygon that crosses
  // itself may come out partly filled but cannot hang it.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    if (!IsEar(polygon, left, polygon[a], polygon[b], polygon[c])) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    misses = 0;
  }
  return triangles;
}

}  // namespace brawnik::modelling
