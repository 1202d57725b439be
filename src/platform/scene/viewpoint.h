#pragma once

#include <array>

#include "platform/scene/bounds.h"

namespace brawnik {

// What an eye sees at one moment. Its depth range follows the distance to what it looks at, so that a pencil and a
// planet are drawn with the same precision.
class Viewpoint {
 public:
  // `fieldOfView` is vertical, and `aspect` is width over height.
  Viewpoint(Vec3 position, Quat rotation, float fieldOfView, float aspect, float focusDistance);

  Vec3 Position() const { return position_; }
  float FocusDistance() const { return focusDistance_; }
  const Mat4& View() const { return view_; }
  const Mat4& Projection() const { return projection_; }

  // Whether any of the box may be in the picture.
  bool Sees(const Bounds& box) const;
  // The share of the picture's height that a ball covers.
  float ApparentSize(Vec3 center, float radius) const;

 private:
  Vec3 position_;
  float focusDistance_;
  Mat4 view_, projection_;
  std::array<Vec4, 4> sides_;
};

}  // namespace brawnik
