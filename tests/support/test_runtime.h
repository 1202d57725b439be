#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace brawnik {

// A quiet headless runtime with a fixed wall clock, in which an unhandled exception fails the test.
class TestRuntime : public Runtime {
 public:
  static constexpr double kFrame = 1.0 / 60;

  TestRuntime() : Runtime({.wallStart = DateTime::Parse("2026-03-01T12:00:00+01:00"), .printLog = false}) {
    OnFault.Connect([](const std::string& fault) { ADD_FAILURE() << "Unhandled error: " << fault; });
  }

  void Frames(long count = 1) {
    while (count-- > 0) Step(kFrame);
  }
  void Run(double seconds) { Frames(std::lround(seconds / kFrame)); }
};

}  // namespace brawnik
