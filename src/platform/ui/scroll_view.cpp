#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/ui/painter.h"

namespace brawnik::ui {
namespace {

// Coasting covers its speed divided by this.
constexpr float kFriction = 6;
constexpr float kUnitsPerNotch = 150;
constexpr float kBarWidth = 8;
constexpr float kShortestBar = 60;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis) { solid = clips = true; }

void ScrollView::SetScroll(float scroll) {
  scroll_ = std::clamp(scroll, 0.f, Range());
  speed_ = 0;
}

void ScrollView::ScrollTo(const Widget& widget) {
  LayOutNow();
  // Local positions, since an opening page may still be scaled to nothing.
  Vec2 place;
  for (const SceneObject* object = &widget.Object(); object && object != &Object(); object = object->Parent()) {
    place += Vec2{object->LocalPosition()};
  }
  SetScroll(scroll_ + glm::dot(place, Onward()));
  LayOutNow();
}

void ScrollView::Wheel(float notches) { speed_ -= notches * kUnitsPerNotch * kFriction; }

bool ScrollView::OnPress(Vec2 point) {
  grip_ = point;
  speed_ = 0;
  return true;
}

void ScrollView::OnDrag(Vec2 point) {
  const float step = glm::dot(*grip_ - point, Onward());
  grip_ = point;
  scroll_ = std::clamp(scroll_ + step, 0.f, Range());
  speed_ = Mix(speed_, step / std::max(Clock::RealFrameTime(), 1e-3f), 0.4f);
}

void ScrollView::OnRelease(bool) { grip_.reset(); }

void ScrollView::OnFrame() {
  if (grip_ || speed_ == 0) return;
  const float slower = speed_ * std::exp(-kFriction * Clock::RealFrameTime());
  const float coasted = scroll_ + (speed_ - slower) / kFriction;
  SetScroll(coasted);
  if (scroll_ == coasted && std::abs(slower) > 1) speed_ = slower;
}

void ScrollView::ArrangeChildren() {
  if (!content) return;
  const auto place = [this] {
    scroll_ = std::min(scroll_, Range());
    PutInSlot(*content, Onward() * ((Length(*content) - Length(*this)) / 2 - scroll_));
  };
  // The content learns its length by being laid out.
  const Vec2 size = content->Size();
  place();
  if (content->Size() != size) place();
}

void ScrollView::Draw(Painter& painter) {
  if (Range() <= 0) return;
  const float track = Length(*this) - 2 * kBarWidth;
  const float length = std::max(kShortestBar, track * Length(*this) / Length(*content));
  const Vec2 across{-Onward().y, -Onward().x};
  const Vec2 center = Onward() * (track - length) * (scroll_ / Range() - 0.5f) + across * (Size() / 2.f - kBarWidth);
  const Vec2 reach = (glm::abs(Onward()) * length + glm::abs(across) * kBarWidth) / 2.f;
  painter.RoundedRect({{center - reach, center + reach}, kBarWidth / 2}, barColor);
}

float ScrollView::Range() const { return content ? std::max(0.f, Length(*content) - Length(*this)) : 0; }

}  // namespace brawnik::ui
