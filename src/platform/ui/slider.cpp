#include "platform/ui/slider.h"

#include "platform/runtime/clock.h"

namespace brawnik::ui {
namespace {

constexpr float kGlideRate = 24;

}  // namespace

bool Slider::OnPress(Vec2 point) {
  if (interactable) OnDrag(point);
  return interactable;
}

void Slider::OnDrag(Vec2 point) {
  const float pointed = Clamp01(point.x / Travel() + 0.5f);
  if (pointed == value) return;
  value = pointed;
  changed(value);
}

void Slider::ArrangeChildren() {
  Image::ArrangeChildren();
  const float target = Clamp01(value);
  shownValue_ = Mix(shownValue_.value_or(target), target, Clamp01(kGlideRate * Clock::RealFrameTime()));
  const float x = (*shownValue_ - 0.5f) * Travel();
  if (knob) knob->Object().SetLocalPosition({x, knob->Object().LocalPosition().y, 0});
  if (bar) bar->fill = (x + Size().y / 2) / Size().x + 0.5f;
}

}  // namespace brawnik::ui
