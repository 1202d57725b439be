#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/signal.h"
#include "platform/runtime/task.h"

namespace brawnik {

struct CancelState;

// Lets an operation learn that it is no longer wanted. The default token is never cancelled.
class CancelToken {
 public:
  CancelToken() = default;

  bool IsCancelled() const;

  // Calls back on cancellation; at once if it has happened. Unsubscribe when the operation is over.
  Subscription Subscribe(std::function<void()> callback) const;
  void Unsubscribe(Subscription subscription) const;

 private:
  friend class CancelSource;
  std::shared_ptr<CancelState> state_;
};

// The side that cancels. Copies share one state.
class CancelSource {
 public:
  CancelSource();
  // Is cancelled also when `parent` is.
  explicit CancelSource(const CancelToken& parent);

  const CancelToken& Token() const { return token_; }
  bool IsCancelled() const { return token_.IsCancelled(); }
  void Cancel() const;
  // A time-out, in seconds of game time. The count ends when the source and its tokens are gone.
  void CancelAfter(double seconds) const;

 private:
  CancelToken token_;
};

// The outcome of `task`, or Cancelled as soon as the token is. The task itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancelToken token) {
  const Completion<T> first;
  const Subscription subscription = token.Subscribe([first] { first.Cancel(); });
  task.Then([first, token, subscription](Task<T> done) {
    token.Unsubscribe(subscription);
    if (done.Error()) {
      first.Fail(done.Error());
    } else if constexpr (std::is_void_v<T>) {
      first.Complete();
    } else {
      first.Complete(done.Result());
    }
  });
  return first.GetTask();
}

// Waits seconds of game time, or fails with Cancelled as soon as the token is.
Task<> Delay(double seconds, CancelToken token = {});

}  // namespace brawnik
