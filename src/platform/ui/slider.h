#pragma once

#include "platform/runtime/signal.h"
#include "platform/ui/image.h"

namespace brawnik::ui {

// A horizontal track, which is the image itself, with a value from 0 to 1.
class Slider : public Image {
 public:
  Slider() { solid = true; }

  float value = 0;
  // When false, the pointer passes on to its ancestors: a switch is such a slider inside a button.
  bool interactable = true;
  // Raised when the player moves it, not when the value is written.
  Signal<float> changed;

  // Optional children that show the value: one glides along the track, the other is filled up to it.
  Handle<Widget> knob;
  Handle<Image> bar;

  bool OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;

 private:
  void OnLateFrame() override;
  void ArrangeChildren() override;
  // The knob stops where the track's round ends begin.
  float Travel() const { return std::max(Size().x - Size().y, 1.f); }

  std::optional<float> shownValue_;
};

}  // namespace brawnik::ui
