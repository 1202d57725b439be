#pragma once

#include <optional>

#include "platform/ui/widget.h"

namespace brawnik::ui {

// A window on one taller child, its content, which is usually a Grid. It follows a drag,
// even one that starts on a button, coasts on after it, and follows the wheel.
class ScrollView : public Widget {
 public:
  ScrollView() { solid = clips = true; }

  Handle<Widget> content;  // after pointing it to another child, call MarkChanged
  Color barColor = Color::Hex(0, 0.25f);

  // How far the content's top is out of sight.
  float Scroll() const { return scroll_; }
  void SetScroll(float scroll);
  // Brings a descendant as near to the middle as the content's ends allow.
  void ScrollTo(const Widget& widget);
  void Wheel(float notches);

  void Draw(Painter& painter) override;
  bool OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool overWidget) override;

 private:
  void OnFrame() override;
  void OnHidden() override { speed_ = 0; }
  void ArrangeChildren() override;
  float Range() const;
  void Scrolled(float scroll);

  float scroll_ = 0, speed_ = 0;
  std::optional<float> grip_;  // the height at which the pointer holds it
};

}  // namespace brawnik::ui
