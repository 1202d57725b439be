/*
 * Maps a profile to JSON under a single set of keys, so renaming one affects both the backend
 * exchange and stored profiles.
 */
#include "social/core/player.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void Player::MapJson(JsonMapper& json) {
  json("player_name", playerName);
  json("country", country);
  json("social_id", socialId);
  json("profile_picture", profilePicture);
  json("content", content);
  json("status", status);
  json("badge", badge);
  json("server_id", serverId);
  json("team", team);
}

}  // namespace brawnik::social
