#include "social/core/inbox/inbox_api.h"

#include "platform/runtime/runtime.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik::social {
namespace {

template <class StartRequest>
auto LoggingFailure(const std::string& context, StartRequest start) {
  try {
    return start();
  } catch (const std::exception& error) {
    TolvaneLog::LogError("InboxApi", context + error.what());
    throw;
  }
}

}  // namespace

InboxApi& InboxApi::Instance() { return Service<InboxApi>(); }

Task<std::optional<InboxResponse>> InboxApi::GetInboxAsync() const {
  return LoggingFailure("Error getting inbox: ", [&] { return inboxOps_.GetInboxAsync(GetInboxRequest{}); });
}

Task<> InboxApi::MarkAsReadAsync(int inboxItemId) const {
  return LoggingFailure("Error marking as read: ",
                        [&] { return inboxOps_.MarkAsReadAsync(MarkAsReadRequest{inboxItemId}); });
}

}  // namespace brawnik::social
