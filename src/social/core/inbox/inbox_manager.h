#pragma once

#include <vector>

#include "platform/runtime/task.h"
#include "social/core/inbox/inbox_item.h"

namespace brawnik::social {

// The player's inbox. These tasks never fail: a failure is logged, and gives an empty list or false.
struct InboxManager {
  static Task<std::vector<InboxItem>> GetInbox();
  static Task<bool> MarkAsRead(int inboxItemId);
};

}  // namespace brawnik::social
