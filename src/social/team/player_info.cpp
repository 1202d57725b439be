/*
 * Ties a player's public profile to its JSON keys; Level is text here, unlike the number in
 * SuggestTeamsRequest.
 */
#include "social/team/player_info.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void PlayerInfo::MapJson(JsonMapper& json) {
  json("player_name", PlayerName);
  json("profile_picture", ProfilePicture);
  json("status", Status);
  json("badge", Badge);
  json("country", Country);
  json("level", Level);
}

}  // namespace brawnik::social
