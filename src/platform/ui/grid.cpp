/*
 * Derives columns from the width and rows from the child count, then places the children.
 */
#include "platform/ui/grid.h"

#include <algorithm>

namespace brawnik::ui {

void Grid::ArrangeChildren() {
  const Vec2 step = cell + spacing;
  // The last cell needs no spacing after it: width 320, cell 100 and spacing 10 give 330 / 110 =
  // 3.
  const int columns = std::max(1, Saturate<int>((Size().x + spacing) / step.x));
  int count = 0;
  ForEachChild([&](Widget&) { ++count; });
  const int rows = (count + columns - 1) / columns;
  SetSize({Size().x, rows * step.y + spacing});

  int index = 0;
  ForEachChild([&](Widget& child) {
    PutInSlot(child, step * Vec2{index % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - index / columns});
    ++index;
  });
}

}  // namespace brawnik::ui
