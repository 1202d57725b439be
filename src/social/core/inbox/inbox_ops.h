/*
 * Pairs each inbox request body with its endpoint and answer type, and leaves the sending to
 * AwaitableOps. Both requests share the one time-out key given to that base.
 */
#pragma once

#include "social/core/awaitable_ops.h"
#include "social/core/inbox/inbox_item.h"
#include "social/core/social_base_data.h"

namespace brawnik::social {

struct GetInboxRequest : SocialBaseData {};

struct MarkAsReadRequest : SocialBaseData {
  explicit MarkAsReadRequest(int id) : Id(id) {}

  int Id;

  // The base's fields go in first; without that call the body would hold only `id`.
  void MapJson(JsonMapper& json) {
    SocialBaseData::MapJson(json);
    json("id", Id);
  }
};

// The inbox's two requests.
class InboxOps : public AwaitableOps {
 public:
  InboxOps() : AwaitableOps("inbox_base_timeout") {}

  Task<std::optional<InboxResponse>> GetInboxAsync(const GetInboxRequest& request) const {
    return MakeRequestAsync<InboxResponse>(Endpoints().GetInboxEp, request);
  }
  Task<> MarkAsReadAsync(const MarkAsReadRequest& request) const {
    return MakeVoidRequestAsync(Endpoints().InboxReadEp, request);
  }
};

}  // namespace brawnik::social
