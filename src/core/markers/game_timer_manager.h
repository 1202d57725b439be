#pragma once

#include "platform/runtime/clock.h"
#include "platform/scene/component.h"

namespace brawnik {

// Knows for how long the game scene has been running, by the wall clock.
class GameTimerManager : public Component {
 public:
  // In seconds; 0 before the timer is created.
  static double GetTimeDifference() { return instance_ ? Clock::Now().SecondsSince(instance_->startTime) : 0; }

  DateTime startTime;

 private:
  void OnCreate() override {
    instance_ = this;
    startTime = Clock::Now();
  }

  static inline Handle<GameTimerManager> instance_;
};

}  // namespace brawnik
