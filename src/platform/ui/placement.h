#pragma once

#include "platform/runtime/math.h"

namespace brawnik::ui {

// Anchors: points of the parent's box, from (0, 0) at its bottom left to (1, 1) at its top right.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Where a widget lies in its parent, in design units with y up.
struct Placement {
  Vec2 anchor = kCenter;
  Vec2 offset;   // of the widget's centre from the anchor
  Vec2 size;     // added to the stretched size
  Vec2 stretch;  // the share of the parent's size that the widget takes
};

// A box of fixed size whose centre lies at `offset` from the anchor.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, offset, size}; }

// A box of fixed size at the parent's centre, or wherever a Stack or Grid puts it.
inline Placement Sized(Vec2 size) { return {.size = size}; }

// The parent's box less margins.
inline Placement Inset(float left, float top, float right, float bottom) {
  return {kCenter, Vec2{left - right, bottom - top} / 2.f, {-left - right, -top - bottom}, {1, 1}};
}
inline Placement Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }

// As wide as the parent less a margin on either side; its centre lies `y` above the anchor.
inline Placement Band(Vec2 anchor, float y, float height, float margin = 0) {
  return {{0.5f, anchor.y}, {0, y}, {-2 * margin, height}, {1, 0}};
}

}  // namespace brawnik::ui
