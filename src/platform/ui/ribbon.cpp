/*
 * Converts the points to the widget's own space at each draw, then paints shadow, outline and band
 * through them.
 */
#include "platform/ui/ribbon.h"

#include "platform/ui/painter.h"

namespace brawnik::ui {

void Ribbon::Draw(Painter& painter) {
  ownPoints_.clear();
  for (const Vec2& point : points) ownPoints_.emplace_back(Object().ToLocal({point, 0}));

  // The outline shows on both sides: width 8 with outline 2 gives 12.
  const float outlined = width + 2 * outline.width;
  if (shadow.offset != Vec2{}) {
    painter.pen.Move(shadow.offset);
    painter.Line(ownPoints_, outlined, Faded(shadow.color));
    painter.pen.Move(-shadow.offset);
  }
  if (outline.width > 0) painter.Line(ownPoints_, outlined, Faded(outline.color));
  painter.Line(ownPoints_, width, color);
}

}  // namespace brawnik::ui
