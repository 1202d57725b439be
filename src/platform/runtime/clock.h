#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/date_time.h"

namespace brawnik {

// The time as the Runtime hands it out, in seconds. Game time and real time stand still within a frame.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;

  // Game time follows the time scale, and leaves out most of a long stall.
  static double GameTime();
  static float FrameTime();
  static double RealTime();
  static float RealFrameTime();
  static std::int64_t Frame();
  // The wall clock, in the device's time zone.
  static DateTime Now();

  static void SetTimeScale(float scale);

  // With a start, the wall clock runs from it at the pace of the frames; without one it is the system's.
  explicit Clock(std::optional<DateTime> wallStart) : wallStart_(wallStart) {}

 private:
  friend class Runtime;
  void Advance(double realSeconds);
  bool TakeFixedStep();

  std::optional<DateTime> wallStart_;
  double gameTime_ = 0, realTime_ = 0, fixedTime_ = 0;
  float frameTime_ = 0, realFrameTime_ = 0, timeScale_ = 1;
  std::int64_t frame_ = 0;
};

}  // namespace brawnik
