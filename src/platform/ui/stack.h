#pragma once

#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

namespace brawnik::ui {

enum class Axis { Horizontal, Vertical };

// Lines up its shown children from the left or from the top, centred across. A child takes room in proportion to its
// scale, so one that grows into view pushes the others aside.
class Stack : public Widget {
 public:
  explicit Stack(Axis axis = Axis::Vertical, float spacing = 0, Align align = Align::Center)
      : axis(axis), spacing(spacing), align(align) {}

  // Read as it is laid out: after writing one, call MarkChanged.
  Axis axis;
  float spacing;
  Align align;  // of the line within the box

 private:
  void ArrangeChildren() override;
};

}  // namespace brawnik::ui
