/*
 * Ties the launch of a review dialog to a task that completes on Dismiss.
 */
#include "platform/device/store_review.h"

namespace brawnik {

Task<std::optional<StoreReview::Flow>> StoreReview::RequestFlow() const {
  if (!launched.HasHandlers()) co_return std::nullopt;
  co_return Flow{};
}

Task<> StoreReview::Launch(const std::optional<Flow>& flow) {
  if (!open_) open_.emplace();
  // Taken before the signal, as a handler may call Dismiss at once, which empties open_.
  const Task<> dismissal = open_->GetTask();
  if (flow && launched.HasHandlers()) {
    launched();
  } else {
    Dismiss();
  }
  return dismissal;
}

void StoreReview::Dismiss() {
  if (const auto open = std::exchange(open_, std::nullopt)) open->Complete();
}

}  // namespace brawnik
