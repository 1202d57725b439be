#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/fault.h"
#include "platform/runtime/waits.h"

namespace brawnik {

// How a task fails when it is cancelled, or when the object it ran on is gone.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : std::runtime_error("The operation was canceled.") {}
};

template <class T = void>
class Task;

namespace task_detail {

struct Outcome {
  bool done = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;

  void Publish();
  void Wake(Strand& strand);
  void ThrowUnlessSucceeded() const;
};

template <class T>
struct State : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

struct PromiseBase : StrandPromise {
  void Begin(std::coroutine_handle<> frame, Lifetime owner);
  void End(Outcome& outcome, bool returned);

  std::shared_ptr<Strand> ownStrand;
};

template <class T>
struct Returning : PromiseBase {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<State<T>> state = std::make_shared<State<T>>();
};

template <>
struct Returning<void> : PromiseBase {
  void return_void() { state->value.emplace(); }
  std::shared_ptr<State<void>> state = std::make_shared<State<void>>();
};

void ReportUnlessCancelled(std::exception_ptr error);

}  // namespace task_detail

// The coming result of an operation. Copies share it, and any number of routines and tasks may await it; they go on
// inside the call that completes it.
//
// As a coroutine it starts at once and runs to its end even when nobody keeps the Task. As a method of a Tracked
// object it is never resumed once that object is gone, and fails with Cancelled instead.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : task_detail::Returning<T> {
    promise_type() = default;
    template <class Self, class... Rest>
    requires std::is_base_of_v<Tracked, std::remove_reference_t<Self>> promise_type(Self& self, Rest&...)
        : owner(self) {}
    ~promise_type() { this->End(*this->state, this->state->value.has_value()); }

    Task get_return_object() {
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
      return Task{this->state};
    }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->error = std::current_exception(); }

    Lifetime owner;
  };

  bool IsDone() const { return state_->done; }
  // Null while it runs and after a success.
  std::exception_ptr Error() const { return state_->done ? state_->error : nullptr; }
  // Throws the task's exception, or std::logic_error before it is done.
  T Result() const {
    state_->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  // Calls back when the task is done; at once if it already is.
  void Then(std::function<void(Task)> continuation) const {
    if (IsDone()) return continuation(*this);
    state_->continuations.push_back([weak = std::weak_ptr{state_}, continuation] { continuation(Task{weak.lock()}); });
  }
  // Says that nobody will await it: a failure other than a cancellation is reported as a fault.
  void Forget() const {
    Then([](Task done) { task_detail::ReportUnlessCancelled(done.Error()); });
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    waiter.promise().strand->Park(waiter, {});
    state_->Wake(*waiter.promise().strand);
  }
  T await_resume() const { return Result(); }

 private:
  template <class>
  friend class Completion;
  explicit Task(std::shared_ptr<task_detail::State<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<task_detail::State<T>> state_;
};

// Completes a task from a callback. Copies share the task. The first outcome wins; a later one returns false.
template <class T = void>
class Completion {
 public:
  Task<T> GetTask() const { return Task<T>{state_}; }
  bool IsDone() const { return state_->done; }

  template <class... Value>
  bool Complete(Value&&... value) const {
    if (IsDone()) return false;
    state_->value.emplace(std::forward<Value>(value)...);
    return Publish();
  }
  bool Fail(std::exception_ptr error) const {
    if (IsDone()) return false;
    state_->error = error;
    return Publish();
  }
  template <std::derived_from<std::exception> Exception>
  bool Fail(Exception error) const {
    return Fail(std::make_exception_ptr(std::move(error)));
  }
  bool Cancel() const { return Fail(Cancelled{}); }

 private:
  bool Publish() const {
    const auto keepAlive = state_;  // a continuation may destroy this object
    keepAlive->Publish();
    return true;
  }

  std::shared_ptr<task_detail::State<T>> state_ = std::make_shared<task_detail::State<T>>();
};

}  // namespace brawnik
