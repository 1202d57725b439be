#pragma once

#include <span>
#include <vector>

#include "platform/model/surface.h"

namespace brawnik::modelling {

struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
  int band = 0;  // the number of the drawn edge it came from
};

// A flat line with the solid on its left. A point appears twice where a corner is sharp or a band ends.
using Outline = std::vector<OutlinePoint>;

enum class Ends { Open, Joined };

// Straight edges, with their corners rounded over a length of `round`.
Outline CorneredOutline(std::span<const Vec2> corners, Ends ends, float round, Fineness fineness);
// One curve through all the points.
Outline CurvedOutline(std::span<const Vec2> points, Ends ends, Fineness fineness);
// Part of a circle, counter-clockwise, cut into `bands` of `steps` each.
Outline ArcOutline(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps, int bands = 1);

// The same polygon, counter-clockwise.
std::vector<Vec2> CounterClockwise(std::vector<Vec2> polygon);
// Three indices a triangle, filling a counter-clockwise polygon that does not cross itself.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> polygon);

}  // namespace brawnik::modelling
