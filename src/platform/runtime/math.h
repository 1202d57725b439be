#pragma once

#include <cmath>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is right-handed with y up. Figures face +z, and a camera looks along its own -z.
// Screen points are pixels from the bottom left. Angles are degrees.
namespace brawnik {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha from 0 to 1, as they appear on the screen.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  Rect ClippedTo(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of length 1
};

// Not a number counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// The fraction is not clamped.
template <class T>
constexpr T Mix(const T& from, const T& to, float fraction) {
  return from + (to - from) * fraction;
}

constexpr Color Mix(const Color& from, const Color& to, float fraction) {
  return {Mix(from.r, to.r, fraction), Mix(from.g, to.g, fraction), Mix(from.b, to.b, fraction),
          Mix(from.a, to.a, fraction)};
}

// Truncates toward zero and stops at the ends of the integer's range; not a number gives 0.
template <std::integral Integer>
constexpr Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// Rolls about z, then pitches about x, then turns about y.
inline Quat FromAngles(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
         glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

// The turn about y, from 0 up to 360.
inline float Yaw(const Quat& rotation) {
  const Vec3 front = rotation * Vec3{0, 0, 1};
  const float degrees = glm::degrees(std::atan2(front.x, front.z));
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace brawnik
