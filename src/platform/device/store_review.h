#pragma once

#include <optional>

#include "platform/runtime/signal.h"
#include "platform/runtime/task.h"

namespace brawnik {

// The store's in-app review: a service. A desktop has no store, so a small dialog of the game stands in for it.
class StoreReview {
 public:
  // A prepared review request.
  struct Flow {};

  // Gives nothing when no dialog can be shown.
  Task<std::optional<Flow>> RequestFlow() const;
  // Ends when the dialog is dismissed; at once without a flow.
  Task<> Launch(const std::optional<Flow>& flow);

  // For the dialog: it shows itself on this signal, and calls Dismiss when it closes.
  Signal<> launched;
  void Dismiss();

 private:
  std::optional<Completion<>> open_;
};

}  // namespace brawnik
