#pragma once

#include "social/core/inbox/inbox_ops.h"

namespace brawnik::social {

// Builds the inbox's requests: a service. A failure to build or start one is logged and thrown from the call; the
// failure of a request passes through its task untouched.
class InboxApi {
 public:
  static InboxApi& Instance();

  Task<std::optional<InboxResponse>> GetInboxAsync() const;
  Task<> MarkAsReadAsync(int inboxItemId) const;

 private:
  const InboxOps _inboxOps;
};

}  // namespace brawnik::social
