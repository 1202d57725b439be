#include "platform/ui/stack.h"

namespace brawnik::ui {

void Stack::ArrangeChildren() {
  const int along = axis == Axis::Vertical ? 1 : 0;
  // A pulse or a punch beyond the full size does not jostle the neighbours.
  const auto roomFor = [&](const Widget& child) {
    return (child.Size()[along] + spacing) * Clamp01(child.Object().LocalScale()[along]);
  };

  float length = -spacing;
  ForEachChild([&](Widget& child) { length += roomFor(child); });

  float edge = (Size()[along] - length) * ShareBefore(align) - (Size()[along] + spacing) / 2;
  ForEachChild([&](Widget& child) {
    const float middle = edge + roomFor(child) / 2;
    PutInSlot(child, axis == Axis::Vertical ? Vec2{0, -middle} : Vec2{middle, 0});
    edge += roomFor(child);
  });
}

}  // namespace brawnik::ui
