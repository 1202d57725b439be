#include "platform/ui/widget.h"

#include <utility>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace brawnik::ui {

Widget::Flag& Widget::Flag::operator=(bool on) {
  if (std::exchange(on_, on) != on && widget_.IsAttached()) widget_.MarkChanged();
  return *this;
}

void Widget::Place(const Placement& placement) {
  const Widget* const parent = Object().Parent()->Get<Widget>();
  MarkChanged();
  placement_ = placement;
  anchorPoint_ = {};
  Object().SetLocalPosition({placement.offset, 0});
  FollowParent(parent ? parent->size_ : Vec2{});
}

void Widget::SetSize(Vec2 size) {
  placement_.size += size - size_;
  Resize(size);
}

void Widget::Resize(Vec2 size) {
  if (std::exchange(size_, size) != size) MarkChanged();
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

void Widget::LayOutNow() {
  if (Object().ChangedSince(laidOutAt_)) Rearrange(Scene::Look());
}

// A widget's layout depends on nothing but its box and what is below it, so where none of that changed, laying it
// out again would change nothing. What the last layout itself moved is looked at once more, since a container may
// have read a child's size before the child worked it out.
void Widget::Rearrange(std::uint64_t look) {
  if (!Object().ChangedSince(laidOutAt_)) return;
  laidOutAt_ = look;
  ArrangeChildren();
}

void Widget::ArrangeChildren() {
  ForEachChild([this](Widget& child) {
    child.FollowParent(size_);
    child.Rearrange(laidOutAt_);
  });
}

void Widget::PutInSlot(Widget& child, Vec2 slot) const {
  if (slot != child.anchorPoint_) child.Object().SetLocalPosition({slot, 0});
  child.anchorPoint_ = slot;
  child.Resize(child.placement_.size + child.placement_.stretch * size_);
  child.Rearrange(laidOutAt_);
}

void Widget::FollowParent(Vec2 parentSize) {
  Resize(placement_.size + placement_.stretch * parentSize);
  const Vec2 anchorPoint = (placement_.anchor - kCenter) * parentSize;
  if (anchorPoint == anchorPoint_) return;
  Object().SetLocalPosition(Object().LocalPosition() + Vec3{anchorPoint - anchorPoint_, 0});
  anchorPoint_ = anchorPoint;
}

}  // namespace brawnik::ui
