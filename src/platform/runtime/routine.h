#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/runtime/strand.h"
#include "platform/runtime/waits.h"

namespace brawnik {

// A started routine or a delayed call. Dropping it does not stop anything.
class Running {
 public:
  Running() = default;
  explicit Running(std::weak_ptr<Strand> strand) : strand_(std::move(strand)) {}

  // True until it ends or is stopped.
  explicit operator bool() const;
  void Stop() const;

 private:
  std::weak_ptr<Strand> strand_;
};

// A coroutine without a result that the frame loop resumes. It does nothing until it is started (usually by
// Component::Start) or awaited by another routine or task, which then also gets its exception.
// Take parameters by value, and do not make a capturing lambda a coroutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
  };

  struct promise_type : StrandPromise {
    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
    bool awaited = false;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs to the first wait, and ends with `owner`. `onStart` gets the means to stop it before its first step.
  Running Launch(const Tracked& owner, const std::function<void(Running)>& onStart = {}) &&;

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
    promise_type& promise = frame_.promise();
    promise.strand = caller.promise().strand;
    promise.caller = caller;
    promise.awaited = true;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A delayed call, in game time, that ends with its owner.
Running CallAfter(const Tracked& owner, double seconds, std::function<void()> call);

}  // namespace brawnik
