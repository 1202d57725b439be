/*
 * Fetches and marks inbox items through InboxApi, with both operations run inside Wrapping so that
 * their failures end as one exception type.
 */
#include "social/core/inbox/inbox_service.h"

#include "social/core/failure_policy.h"
#include "social/core/inbox/inbox_api.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"InboxService"};

Task<std::vector<InboxItem>> FetchItems() {
  // An answer without an inbox becomes an empty list, not a failure.
  std::optional<InboxResponse> inbox = co_await InboxApi::Instance().GetInboxAsync();
  co_return std::move(inbox).value_or(InboxResponse()).Items;
}

}  // namespace

Task<std::vector<InboxItem>> InboxService::GetInboxAsync() {
  return Wrapping<InboxOperationException>(kLog, "Error getting inbox: ", "Failed to retrieve inbox", FetchItems);
}

Task<> InboxService::MarkAsReadAsync(int inboxItemId) {
  // Wrapping gets a callable instead of a task, so an exception thrown by the call itself is
  // caught as well. The id is captured by value because the task can outlive this function.
  return Wrapping<InboxOperationException>(kLog,
                                           "Error marking inbox item as read: ", "Failed to mark inbox item as read",
                                           [=] { return InboxApi::Instance().MarkAsReadAsync(inboxItemId); });
}

}  // namespace brawnik::social
