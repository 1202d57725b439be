/*
 * Reduces the tasks of InboxService to plain values, so a failure that arrives here has already
 * been logged and wrapped once by that layer.
 */
#include "social/core/inbox/inbox_manager.h"

#include "social/core/failure_policy.h"
#include "social/core/inbox/inbox_service.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"InboxManager"};

}  // namespace

Task<std::vector<InboxItem>> InboxManager::GetInbox() {
  return OrNeutral(InboxService::GetInboxAsync(), kLog, "Error getting inbox: ");
}

Task<bool> InboxManager::MarkAsRead(int inboxItemId) {
  return Succeeds(InboxService::MarkAsReadAsync(inboxItemId), kLog, "Error marking inbox item as read: ");
}

}  // namespace brawnik::social
