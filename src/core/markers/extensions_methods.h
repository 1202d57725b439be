#pragma once

#include <initializer_list>

#include "platform/runtime/math.h"

namespace brawnik {

struct ExtensionsMethods {
  // Not clamped.
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }

  // Starts at the first point and moves the fraction `t` toward each of the others in turn.
  static Vec3 LerpBetweenMultipleVectors(std::initializer_list<Vec3> points, float t) {
    if (points.size() == 0) return {};
    Vec3 result = *points.begin();
    for (const Vec3& point : points) result = Mix(result, point, Clamp01(t));
    return result;
  }
};

}  // namespace brawnik
