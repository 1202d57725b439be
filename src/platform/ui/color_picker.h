#pragma once

#include "platform/runtime/signal.h"
#include "platform/ui/widget.h"

namespace brawnik::ui {

// A field of saturation and brightness above a strip of hues.
class ColorPicker : public Widget {
 public:
  ColorPicker() { solid = true; }

  Color Value() const;
  void SetValue(Color color);
  // Raised when the player moves a marker, not when the value is set.
  Signal<Color> changed;

  void Draw(Painter& painter) override;
  bool OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;

 private:
  Rect Field() const;
  Rect Strip() const;

  float hue_ = 0;         // from 0 to 1
  Vec2 shade_{1};         // saturation and brightness
  bool onStrip_ = false;  // where the press began
};

}  // namespace brawnik::ui
