/*
 * Turns an eye's place, rotation and lens into matrices, and answers what is in view and how large
 * it looks. The constructor derives the four side planes from the matrices, and Sees tests boxes
 * against these alone, not against the near and far limits.
 */
#include "platform/scene/viewpoint.h"

#include <algorithm>

namespace brawnik {
namespace {

constexpr float kNearestShare = 0.05f;  // of the focus distance
// At a focus distance of 10 the depth range runs from 0.5 to 40000.
constexpr float kFarthestShare = 4000;
constexpr float kLeastDistance = 0.001f;

}  // namespace

Viewpoint::Viewpoint(Vec3 position, Quat rotation, float fieldOfView, float aspect, float focusDistance)
    : position_(position),
      focusDistance_(std::max(focusDistance, kLeastDistance)),
      view_(glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)),
      projection_(glm::perspective(glm::radians(fieldOfView), aspect, focusDistance_ * kNearestShare,
                                   focusDistance_ * kFarthestShare)) {
  const Mat4 rows = glm::transpose(projection_ * view_);
  // A point is in the picture when -w <= x <= w and -w <= y <= w in clip space; each sum or
  // difference of rows is one of these conditions as a plane facing inward.
  sides_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  for (Vec4& side : sides_) side /= glm::length(Vec3{side});
}

bool Viewpoint::Sees(const Bounds& box) const {
  const Vec4 center{box.Center(), 1};
  const Vec3 half = box.Size() / 2.f;
  // The right side is how far the box extends toward the plane's inside, so a box fails only when
  // it lies wholly beyond one plane. Some boxes near the picture's corners pass although they are
  // out of view.
  return std::ranges::all_of(
      sides_, [&](const Vec4& side) { return glm::dot(side, center) >= -glm::dot(glm::abs(Vec3{side}), half); });
}

float Viewpoint::ApparentSize(Vec3 center, float radius) const {
  // With a field of view of 90 degrees the factor is 1, so a ball of radius 1 at distance 10 gives
  // 0.1.
  return radius * projection_[1][1] / std::max(glm::distance(center, position_), kLeastDistance);
}

}  // namespace brawnik
