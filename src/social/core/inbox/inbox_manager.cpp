#include "social/core/inbox/inbox_manager.h"

#include "services/sdk/tolvane_log.h"
#include "social/core/inbox/inbox_service.h"

namespace brawnik::social {
namespace {

void LogFailure(const std::string& context, const std::exception& error) {
  TolvaneLog::LogError("InboxManager", context + error.what());
}

}  // namespace

Task<std::vector<InboxItem>> InboxManager::GetInbox() {
  try {
    co_return co_await InboxService::GetInboxAsync();
  } catch (const std::exception& error) {
    LogFailure("Error getting inbox: ", error);
    co_return std::vector<InboxItem>();
  }
}

Task<bool> InboxManager::MarkAsRead(int inboxItemId) {
  try {
    co_await InboxService::MarkAsReadAsync(inboxItemId);
    co_return true;
  } catch (const std::exception& error) {
    LogFailure("Error marking inbox item as read: ", error);
    co_return false;
  }
}

}  // namespace brawnik::social
