#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"

namespace brawnik::ui {

void Widget::Place(const Placement& placement) {
  const Widget* const parent = Object().Parent()->Get<Widget>();
  placement_ = placement;
  anchorPoint_ = {};
  Object().SetLocalPosition({placement.offset, 0});
  FollowParent(parent ? parent->size_ : Vec2{});
}

void Widget::SetSize(Vec2 size) {
  placement_.size += size - size_;
  size_ = size;
}

Rect Widget::ScreenRect() const {
  const Mat4& world = Object().WorldMatrix();
  const Vec2 reach = (glm::abs(Vec2{world[0]}) * size_.x + glm::abs(Vec2{world[1]}) * size_.y) / 2.f;
  return {Vec2{world[3]} - reach, Vec2{world[3]} + reach};
}

bool Widget::IsDisplayed() const {
  const Canvas* const canvas = Object().GetAbove<Canvas>();
  return Object().IsVisible() && canvas && canvas->IsOn();
}

void Widget::LayOutNow() { ArrangeChildren(); }

void Widget::ArrangeChildren() {
  ForEachChild([this](Widget& child) {
    child.FollowParent(size_);
    child.ArrangeChildren();
  });
}

void Widget::PutInSlot(Widget& child, Vec2 slot) const {
  if (slot != child.anchorPoint_) child.Object().SetLocalPosition({slot, 0});
  child.anchorPoint_ = slot;
  child.size_ = child.placement_.size + child.placement_.stretch * size_;
  child.ArrangeChildren();
}

void Widget::FollowParent(Vec2 parentSize) {
  size_ = placement_.size + placement_.stretch * parentSize;
  const Vec2 anchorPoint = (placement_.anchor - kCenter) * parentSize;
  if (anchorPoint == anchorPoint_) return;
  Object().SetLocalPosition(Object().LocalPosition() + Vec3{anchorPoint - anchorPoint_, 0});
  anchorPoint_ = anchorPoint;
}

}  // namespace brawnik::ui
