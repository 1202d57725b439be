#pragma once

#include "platform/runtime/signal.h"
#include "platform/ui/image.h"

namespace brawnik::ui {

// An image that can be pressed. While it is held, a box with a shadow sinks onto it, taking its children along; any
// other button shrinks a little. That is a matter of drawing only: its transform stays free for tweens.
class Button : public Image {
 public:
  Button() { solid = true; }

  // When false it still stops the pointer, but does not answer.
  bool interactable = true;
  bool greysOut = true;  // while it is not interactable
  // Raised when the pointer that pressed it is released over it.
  Signal<> clicked;

  void Draw(Painter& painter) override;
  bool OnPress(Vec2 point) override;
  void OnRelease(bool overWidget) override;

 private:
  bool held_ = false;
};

}  // namespace brawnik::ui
