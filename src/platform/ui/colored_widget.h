#pragma once

#include "platform/ui/widget.h"

namespace brawnik::ui {

// A widget that draws something in one main colour. The outline and the shadow fade with that colour's alpha.
class ColoredWidget : public Widget {
 public:
  struct Outline {
    Color color;
    float width = 0;
    float blur = 0;  // makes a shape's outline a glow
  };
  struct Shadow {
    Color color;
    Vec2 offset;  // none when this is zero
  };

  Color color;
  Outline outline;
  Shadow shadow;

 protected:
  Color Faded(Color other) const { return other.WithAlpha(other.a * color.a); }
};

}  // namespace brawnik::ui
