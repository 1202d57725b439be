#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/runtime/math.h"

namespace brawnik::modelling {

struct SurfacePoint {
  Vec3 position;
  Vec3 normal;
  int band = 0;  // which of the part's stripes or wedges the point lies in
};

// The triangles of one shape, before it is coloured and placed.
struct Surface {
  std::vector<SurfacePoint> points;
  std::vector<std::uint32_t> indices;

  // Winds the triangle to face the way its normals do, and drops it when it has no area.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Adds rows of `columns` points each and joins every row to the next.
  void AddGrid(std::span<const SurfacePoint> grid, std::size_t columns);

  // Scales x and z from 1 at the bottom to `top` at the top.
  void Taper(Vec2 top);
  // Curls both sides upward: y rises by `amount` times x squared.
  void Bend(float amount);
  // Moves each point by up to `amount`, always the same way for the same place.
  void Roughen(float amount);
  // Gives every triangle its own normal.
  void Facet();
};

inline constexpr int kFewestSides = 6;

// How finely curves are cut: no chord strays farther than `tolerance` from its arc.
struct Fineness {
  float tolerance;
  float detail = 1;  // for the curves whose number of sides is given

  int Steps(float radius, float degrees) const;
  int Sides(float radius) const;
};

inline Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The zero vector stays zero.
template <class Vector>
Vector Direction(const Vector& vector) {
  const float length = glm::length(vector);
  return length > 1e-12f ? vector / length : Vector{0};
}

// The curve from `from` to `to` that also runs through their neighbours.
template <class Vector>
Vector OnSpline(const Vector& before, const Vector& from, const Vector& to, const Vector& after, float t) {
  const Vector square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vector cube = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace brawnik::modelling
