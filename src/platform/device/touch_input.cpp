/*
 * Queues what a backend feeds and, in the Input phase, turns it into the state that the game reads
 * for that frame. The touches age first, then events apply in order until one has to wait. That
 * one and those behind it stay queued, so their order holds.
 */
#include "platform/device/touch_input.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

using Stage = Touch::Stage;

constexpr int kWheelFinger = -2;
constexpr float kMostNotchesAFrame = 4;
constexpr float kWheelFingerReach = 200;

}  // namespace

TouchInput::TouchInput() {
  Runtime::Current().At(Phase::Input).Connect(*this, [this] { BeginFrame(); });
}

void TouchInput::FeedPress(Vec2 position, int finger) { fedEvents_.push_back({Stage::Began, finger, position}); }

void TouchInput::FeedMove(Vec2 position, int finger) { fedEvents_.push_back({Stage::Moved, finger, position}); }

void TouchInput::FeedRelease(Vec2 position, int finger) { fedEvents_.push_back({Stage::Ended, finger, position}); }

void TouchInput::BeginFrame() {
  AgeTouches();
  while (!fedEvents_.empty() && Apply(fedEvents_.front())) fedEvents_.pop_front();
  keystrokes_ = std::exchange(fedKeystrokes_, {});
  wheel_ = std::exchange(fedWheel_, 0);
  if (wheel_ != 0 && touches_.empty()) PinchWithWheel();
}

float TouchInput::TakeWheel() {
  // Removes the wheel's two fingers, -2 and -3, and leaves the mouse, which is -1.
  std::erase_if(touches_, [](const Touch& touch) { return touch.finger <= kWheelFinger; });
  return std::exchange(wheel_, 0);
}

void TouchInput::AgeTouches() {
  TakeWheel();
  std::erase_if(touches_, [](const Touch& touch) { return touch.stage == Stage::Ended; });
  for (Touch& touch : touches_) touch = {touch.finger, Stage::Resting, touch.position, {}};
  pressed_ = released_ = false;
}

// False when the event has to wait for the next frame.
bool TouchInput::Apply(const Event& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch != touches_.end()) {
    // A touch shows its beginning or end for a whole frame, so a press and release fed together
    // take two frames.
    if (touch->stage == Stage::Began || touch->stage == Stage::Ended) return false;
    // Several moves in one frame add up, while the position is that of the last.
    touch->movement += event.position - touch->position;
    touch->position = event.position;
    touch->stage = event.stage == Stage::Ended ? Stage::Ended : Stage::Moved;
    if (!held_ || event.finger != primaryFinger_) return true;
    pointer_ = event.position;
    released_ = event.stage == Stage::Ended;
    held_ = !released_;
  } else if (event.stage == Stage::Began) {
    // A press waits out the frame in which the pointer was released, so pressed_ and released_ are
    // not both true.
    if (released_) return false;
    if (touches_.empty()) {
      primaryFinger_ = event.finger;
      pointer_ = event.position;
      pressed_ = held_ = true;
    }
    touches_.push_back({event.finger, Stage::Began, event.position, {}});
  } else if (event.finger == kMouse && touches_.empty()) {
    pointer_ = event.position;
  }
  return true;
}

void TouchInput::PinchWithWheel() {
  // One notch moves each finger by 60 / 2 = 30 pixels, so their distance changes by 60. Turns
  // beyond four notches a frame add nothing to the pinch.
  const Vec2 step{std::clamp(wheel_, -kMostNotchesAFrame, kMostNotchesAFrame) * kPinchPixelsPerNotch / 2, 0};
  const Vec2 reach{kWheelFingerReach, 0};
  touches_.push_back({kWheelFinger, Stage::Moved, pointer_ - reach, -step});
  touches_.push_back({kWheelFinger - 1, Stage::Moved, pointer_ + reach, step});
}

}  // namespace brawnik
