/*
 * Turns inbox calls into tasks, running each request's construction through Starting so that a
 * failure there is logged under this class's tag.
 */
#include "social/core/inbox/inbox_api.h"

#include "platform/runtime/runtime.h"
#include "social/core/failure_policy.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"InboxApi"};

}  // namespace

InboxApi& InboxApi::Instance() { return Service<InboxApi>(); }

Task<std::optional<InboxResponse>> InboxApi::GetInboxAsync() const {
  // The request is built inside the lambda, not before it, so that an exception from its
  // constructor is covered too.
  return Starting(kLog, "Error getting inbox: ", [&] { return _inboxOps.GetInboxAsync(GetInboxRequest{}); });
}

Task<> InboxApi::MarkAsReadAsync(int inboxItemId) const {
  return Starting(kLog,
                  "Error marking as read: ", [&] { return _inboxOps.MarkAsReadAsync(MarkAsReadRequest{inboxItemId}); });
}

}  // namespace brawnik::social
