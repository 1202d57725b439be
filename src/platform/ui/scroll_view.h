#pragma once

#include "platform/ui/stack.h"

namespace brawnik::ui {

// A window on one longer child, its content: usually a Grid, or a Stack that fits its content. It follows a drag,
// even one that starts on a button, coasts on after it, and follows the wheel.
class ScrollView : public Widget {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical);

  Handle<Widget> content;
  Color barColor = Color::Hex(0, 0.25f);

  // How far the content's top or left end is out of sight.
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
  void ArrangeChildren() override;
  // The direction in which the content goes on: right, or down.
  Vec2 Onward() const { return axis_ == Axis::Vertical ? Vec2{0, -1} : Vec2{1, 0}; }
  float Length(const Widget& widget) const { return std::abs(glm::dot(widget.Size(), Onward())); }
  float Range() const;

  Axis axis_;
  float scroll_ = 0, speed_ = 0;
  std::optional<Vec2> grip_;
};

}  // namespace brawnik::ui
