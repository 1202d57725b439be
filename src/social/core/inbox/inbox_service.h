#pragma once

#include <vector>

#include "platform/runtime/task.h"
#include "social/core/inbox/inbox_item.h"

namespace brawnik::social {

// The inbox for a host that wants to know of failures: each is logged and fails the task with an
// InboxOperationException that holds the cause.
struct InboxService {
  static Task<std::vector<InboxItem>> GetInboxAsync();
  static Task<> MarkAsReadAsync(int inboxItemId);
};

}  // namespace brawnik::social
