#pragma once

#include <coroutine>
#include <functional>

#include "platform/runtime/clock.h"
#include "platform/runtime/strand.h"

// What a Routine or a Task can co_await, besides another routine or task.
namespace brawnik {

class TimedWait {
 public:
  explicit TimedWait(Wait wait) : wait_(wait) {}

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().strand->Park(waiter, wait_);
  }
  void await_resume() const {}

 private:
  Wait wait_;
};

// Even a wait of no time lasts until the next frame.
inline TimedWait Seconds(double seconds) { return TimedWait{{Wait::Kind::GameTime, Clock::GameTime() + seconds}}; }
inline TimedWait RealSeconds(double seconds) { return TimedWait{{Wait::Kind::RealTime, Clock::RealTime() + seconds}}; }
inline TimedWait NextFrame() { return TimedWait{{Wait::Kind::Frame}}; }
// After this frame is drawn.
inline TimedWait EndOfFrame() { return TimedWait{{Wait::Kind::EndOfFrame}}; }

// Asks at once, and then once a frame.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().strand->Park(waiter, {.kind = Wait::Kind::Condition, .condition = &condition_});
  }
  void await_resume() const {}

 private:
  std::function<bool()> condition_;
};

}  // namespace brawnik
