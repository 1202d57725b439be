/*
 * Sources and tokens share one CancelState, which turns cancelled once and never back. Cancelling
 * raises its signal, which runs the subscribed callbacks and so cancels the states of child
 * sources too. A time-out is a routine on the state that ends in the same Cancel.
 */
#include "platform/runtime/cancellation.h"

#include "platform/runtime/routine.h"

namespace brawnik {

struct CancelState : Tracked, std::enable_shared_from_this<CancelState> {
  void Cancel() {
    if (std::exchange(cancelled, true)) return;
    // A callback may drop the last source or token, so this reference holds the state until its
    // signal is cleared.
    const auto keepAlive = shared_from_this();
    onCancel.RaiseGuarded();
    onCancel.Clear();
  }

  Routine TimeOut(double seconds) {
    co_await Seconds(seconds);
    Cancel();
  }

  bool cancelled = false;
  Signal<> onCancel;
  CancelToken parent;  // kept, so that its time-out still comes
};

namespace {

Task<> WaitSeconds(double seconds) { co_await Seconds(seconds); }

}  // namespace

bool CancelToken::IsCancelled() const { return state_ && state_->cancelled; }

Subscription CancelToken::Subscribe(std::function<void()> callback) const {
  if (state_ && !state_->cancelled) return state_->onCancel.Connect(std::move(callback));
  // Here the state is already cancelled, so the callback runs before Subscribe returns.
  if (state_) callback();
  return {};
}

void CancelToken::Unsubscribe(Subscription subscription) const {
  if (state_) state_->onCancel.Disconnect(subscription);
}

CancelSource::CancelSource() { token_.state_ = std::make_shared<CancelState>(); }

CancelSource::CancelSource(const CancelToken& parent) : CancelSource() {
  CancelState& state = *token_.state_;
  state.parent = parent;
  // A parent cancelled earlier will not raise its signal again.
  state.cancelled = parent.IsCancelled();
  if (parent.state_) parent.state_->onCancel.Connect(state, [&state] { state.Cancel(); });
}

void CancelSource::Cancel() const { token_.state_->Cancel(); }

void CancelSource::CancelAfter(double seconds) const { token_.state_->TimeOut(seconds).Launch(*token_.state_); }

Task<> Delay(double seconds, CancelToken token) { return WithCancellation(WaitSeconds(seconds), std::move(token)); }

}  // namespace brawnik
