/*
 * Keeps a scroll distance between 0 and Range() and moves the content by it when the children are
 * arranged. Drags set the distance directly and measure a speed; the wheel only adds speed;
 * OnFrame turns the speed into coasting once nothing holds the view.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <utility>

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

void ScrollView::SetScroll(float scroll) {
  Scrolled(std::clamp(scroll, 0.f, Range()));
  speed_ = 0;
}

// Unlike SetScroll, this leaves the speed alone, which OnDrag needs.
void ScrollView::Scrolled(float scroll) {
  if (std::exchange(scroll_, scroll) != scroll) MarkChanged();
}

void ScrollView::ScrollTo(const Widget& widget) {
  LayOutNow();
  // Local positions, since an opening page may still be scaled to nothing.
  float height = 0;
  for (const SceneObject* object = &widget.Object(); object && object != &Object(); object = object->Parent()) {
    height += object->LocalPosition().y;
  }
  // The height is measured from the view's middle with y up: at scroll 100, a widget at -250 asks
  // for 350.
  SetScroll(scroll_ - height);
  LayOutNow();
}

// One notch of -1 adds 900 to the speed, which coasts about 900 / 6 = 150 units.
void ScrollView::Wheel(float notches) { speed_ -= notches * kUnitsPerNotch * kFriction; }

bool ScrollView::OnPress(Vec2 point) {
  grip_ = point.y;
  speed_ = 0;
  return true;
}

void ScrollView::OnDrag(Vec2 point) {
  const float step = point.y - *grip_;
  grip_ = point.y;
  Scrolled(std::clamp(scroll_ + step, 0.f, Range()));
  speed_ = Mix(speed_, step / std::max(Clock::RealFrameTime(), 1e-3f), 0.4f);
}

void ScrollView::OnRelease(bool) { grip_.reset(); }

void ScrollView::OnFrame() {
  if (grip_ || speed_ == 0) return;
  const float slower = speed_ * std::exp(-kFriction * Clock::RealFrameTime());
  const float coasted = scroll_ + (speed_ - slower) / kFriction;
  // SetScroll stops the coasting; it resumes below only if no end was hit and more than one unit
  // per second is left.
  SetScroll(coasted);
  if (scroll_ == coasted && std::abs(slower) > 1) speed_ = slower;
}

void ScrollView::ArrangeChildren() {
  if (!content) return;
  const auto place = [this] {
    // The content may have shrunk since the last layout.
    scroll_ = std::min(scroll_, Range());
    // At scroll 0 the tops meet: a view of 400 puts content of 1000 at -300, and -300 + 500 = 200.
    PutInSlot(*content, {0, (Size().y - content->Size().y) / 2 + scroll_});
  };
  // The content learns its height by being laid out.
  const Vec2 size = content->Size();
  place();
  if (content->Size() != size) place();
}

void ScrollView::Draw(Painter& painter) {
  if (Range() <= 0) return;
  const float track = Size().y - 2 * kBarWidth;
  const float length = std::max(kShortestBar, track * Size().y / content->Size().y);
  const Vec2 center{Size().x / 2 - kBarWidth, (track - length) * (0.5f - scroll_ / Range())};
  const Vec2 reach{kBarWidth / 2, length / 2};
  painter.RoundedRect({{center - reach, center + reach}, kBarWidth / 2}, barColor);
}

float ScrollView::Range() const { return content ? std::max(0.f, content->Size().y - Size().y) : 0; }

}  // namespace brawnik::ui
