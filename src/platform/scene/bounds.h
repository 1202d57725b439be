#pragma once

#include <limits>

#include "platform/runtime/math.h"

namespace brawnik {

// A box along the axes. It starts empty and grows to hold what is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Size() const { return Empty() ? Vec3{0} : max - min; }
  Vec3 Center() const { return Empty() ? Vec3{0} : (min + max) * 0.5f; }
  // Bits 0, 1 and 2 of the index choose the far end along x, y and z.
  Vec3 Corner(int index) const {
    return {(index & 1 ? max : min).x, (index & 2 ? max : min).y, (index & 4 ? max : min).z};
  }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4{Center(), 1}, half = Size() * 0.5f;
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * half[axis];
    return {center - reach, center + reach};
  }
};

}  // namespace brawnik
