#pragma once

#include "platform/ui/widget.h"

namespace brawnik::ui {

// Sets its shown children in rows from the top left, as many to a row as its width allows, and takes the height that
// the rows need.
class Grid : public Widget {
 public:
  Grid(Vec2 cell, float spacing) : cell(cell), spacing(spacing) {}

  // Read as it is laid out: after writing one, call MarkChanged.
  Vec2 cell;
  float spacing;  // between cells, and above and below them all

 private:
  void ArrangeChildren() override;
};

}  // namespace brawnik::ui
