#pragma once

#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"

namespace brawnik {
class TouchInput;
}

namespace brawnik::ui {

class Canvases;
class Widget;

// Hands each gesture of the primary pointer to one widget, and the wheel to the scroll view under the pointer.
class PointerRouter {
 public:
  void Route(TouchInput& input, Canvases& canvases);

  // As it was when the frame began, so that a press which closes a screen is not also a tap on the world behind it.
  bool IsOverUi() const { return overUi_; }

 private:
  void Press(Widget* hit, Vec2 point);
  void Drag(Vec2 point);
  void Release(const Widget* hit);

  Handle<Widget> captor_;
  Vec2 pressPoint_;
  bool overUi_ = false;
};

}  // namespace brawnik::ui
