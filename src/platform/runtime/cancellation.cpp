#include "platform/runtime/cancellation.h"

#include "platform/runtime/routine.h"

namespace brawnik {

struct CancelState : Tracked, std::enable_shared_from_this<CancelState> {
  void Cancel() {
    if (std::exchange(cancelled, true)) return;
    const auto keepAlive = shared_from_this();
    onCancel.RaiseGuarded();
    onCancel.Clear();
  }

  Routine TimeOut(double seconds) {
    co_await RealSeconds(seconds);
    Cancel();
  }

  bool cancelled = false;
  Signal<> onCancel;
  std::vector<CancelToken> parents;  // kept, so that their time-outs still come
};

namespace {

Task<> WaitRealSeconds(double seconds) { co_await RealSeconds(seconds); }

}  // namespace

bool CancelToken::IsCancelled() const { return state_ && state_->cancelled; }

void CancelToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw Cancelled{};
}

Subscription CancelToken::Subscribe(std::function<void()> callback) const {
  if (state_ && !state_->cancelled) return state_->onCancel.Connect(std::move(callback));
  if (state_) callback();
  return {};
}

void CancelToken::Unsubscribe(Subscription subscription) const {
  if (state_) state_->onCancel.Disconnect(subscription);
}

CancelSource::CancelSource() { token_.state_ = std::make_shared<CancelState>(); }

CancelSource::CancelSource(const CancelToken& parent, const CancelToken& otherParent) : CancelSource() {
  CancelState& state = *token_.state_;
  state.parents = {parent, otherParent};
  for (const CancelToken& token : state.parents) {
    state.cancelled |= token.IsCancelled();
    if (token.state_) token.state_->onCancel.Connect(state, [&state] { state.Cancel(); });
  }
}

void CancelSource::Cancel() const { token_.state_->Cancel(); }

void CancelSource::CancelAfter(double seconds) const { token_.state_->TimeOut(seconds).Launch(*token_.state_); }

Task<> Delay(double seconds, CancelToken token) { return WithCancellation(WaitRealSeconds(seconds), std::move(token)); }

Task<> WaitUntil(std::function<bool()> condition, CancelToken token) {
  for (token.ThrowIfCancelled(); !condition(); token.ThrowIfCancelled()) co_await NextFrame();
}

}  // namespace brawnik
