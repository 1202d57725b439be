/*
 * Advance moves all the times on by one frame, and the static getters read them from the current
 * Runtime's clock. Fixed steps chase game time: each true from TakeFixedStep uses up one step,
 * until less than a step is left.
 */
#include "platform/runtime/clock.h"

#include <algorithm>
#include <chrono>

#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// Caps a frame's game time before scaling: a stall of 2 s at scale 0.5 adds about 0.167 s of game
// time, but 2 s of real time.
constexpr double kLongestFrame = 1.0 / 3;

Clock& Current() { return Runtime::Current().clock; }

}  // namespace

double Clock::GameTime() { return Current().gameTime_; }
float Clock::FrameTime() { return Current().frameTime_; }
double Clock::RealTime() { return Current().realTime_; }
float Clock::RealFrameTime() { return Current().realFrameTime_; }
std::int64_t Clock::Frame() { return Current().frame_; }
void Clock::SetTimeScale(float scale) { Current().timeScale_ = scale; }

DateTime Clock::Now() {
  const Clock& clock = Current();
  if (clock.wallStart_) return clock.wallStart_->Plus(clock.realTime_);
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime{.unixTicks = sinceEpoch.count() / 100}.Local();
}

void Clock::Advance(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestFrame) * timeScale_;
  ++frame_;
  realTime_ += realSeconds;
  gameTime_ += gameSeconds;
  realFrameTime_ = static_cast<float>(realSeconds);
  frameTime_ = static_cast<float>(gameSeconds);
}

bool Clock::TakeFixedStep() {
  if (fixedTime_ + kFixedStep > gameTime_) return false;
  fixedTime_ += kFixedStep;
  return true;
}

}  // namespace brawnik
