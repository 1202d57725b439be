#include "platform/ui/slider.h"

#include <cmath>

#include "platform/runtime/clock.h"

namespace brawnik::ui {
namespace {

constexpr float kGlideRate = 24;
// Of the track's length, this is well under a pixel.
constexpr float kArrived = 1e-4f;

}  // namespace

bool Slider::OnPress(Vec2 point) {
  if (interactable) OnDrag(point);
  return interactable;
}

void Slider::OnDrag(Vec2 point) {
  const float pointed = Clamp01(point.x / Travel() + 0.5f);
  if (pointed == value) return;
  value = pointed;
  MarkChanged();
  changed(value);
}

// The value is a plain field, so the slider looks whether it has gone somewhere new before the canvas is laid out.
void Slider::OnLateFrame() {
  if (shownValue_ != Clamp01(value)) MarkChanged();
}

void Slider::ArrangeChildren() {
  Image::ArrangeChildren();
  const float target = Clamp01(value);
  shownValue_ = Mix(shownValue_.value_or(target), target, Clamp01(kGlideRate * Clock::RealFrameTime()));
  // Steps of a hair's breadth might never arrive.
  if (std::abs(*shownValue_ - target) < kArrived) shownValue_ = target;
  const float x = (*shownValue_ - 0.5f) * Travel();
  if (knob) knob->Object().SetLocalPosition({x, knob->Object().LocalPosition().y, 0});
  if (bar) bar->fill = (x + Size().y / 2) / Size().x + 0.5f;
}

}  // namespace brawnik::ui
