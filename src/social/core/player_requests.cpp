/*
 * Builds the bodies of the profile requests. An update copies five fields of the Player it is
 * given; a changed country, social id, server id or team is not taken over.
 */
#include "social/core/player_requests.h"

#include "platform/storage/json.h"

namespace brawnik::social {

PlayerUpdateRequest::PlayerUpdateRequest(const Player& player)
    : playerName(player.playerName),
      profilePicture(player.profilePicture),
      content(player.content),
      status(player.status),
      badge(player.badge) {}

void PlayerUpdateRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("player_name", playerName);
  json("profile_picture", profilePicture);
  json("content", content);
  json("status", status);
  json("badge", badge);
}

}  // namespace brawnik::social
