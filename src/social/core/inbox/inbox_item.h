#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/json.h"
#include "social/team/player_info.h"

namespace brawnik::social {

// A message to the player, from the backend or from another player.
struct InboxItem {
  int Id = 0;
  std::string OwnerSocialId;
  std::string SenderSocialId;
  std::optional<PlayerInfo> SenderPlayerInfo;
  std::string Metadata;  // Only the host gives it a meaning.
  std::string CreatedAt;

  void MapJson(JsonMapper& json) {
    json("id", Id);
    json("owner_social_id", OwnerSocialId);
    json("sender_social_id", SenderSocialId);
    json("sender_player_info", SenderPlayerInfo);
    json("metadata", Metadata);
    json("created_at", CreatedAt);
  }
};

struct InboxResponse {
  std::vector<InboxItem> Items;

  void MapJson(JsonMapper& json) { json("items", Items); }
};

}  // namespace brawnik::social
