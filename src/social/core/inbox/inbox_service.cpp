#include "social/core/inbox/inbox_service.h"

#include "services/sdk/tolvane_log.h"
#include "social/core/exceptions.h"
#include "social/core/inbox/inbox_api.h"

namespace brawnik::social {
namespace {

[[noreturn]] void Wrap(std::exception_ptr cause, const std::string& context, const std::string& message) {
  TolvaneLog::LogError("InboxService", context + Describe(cause));
  throw InboxOperationException(message, cause);
}

}  // namespace

Task<std::vector<InboxItem>> InboxService::GetInboxAsync() {
  try {
    const std::optional<InboxResponse> inbox = co_await InboxApi::Instance().GetInboxAsync();
    co_return inbox.value_or(InboxResponse()).Items;
  } catch (...) {
    Wrap(std::current_exception(), "Error getting inbox: ", "Failed to retrieve inbox");
  }
}

Task<> InboxService::MarkAsReadAsync(int inboxItemId) {
  try {
    co_await InboxApi::Instance().MarkAsReadAsync(inboxItemId);
  } catch (...) {
    Wrap(std::current_exception(), "Error marking inbox item as read: ", "Failed to mark inbox item as read");
  }
}

}  // namespace brawnik::social
