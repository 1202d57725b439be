/*
 * Names the JSON keys of the backend's team answers. A team holds its members and each member
 * holds a PlayerInfo, so mapping one team runs through all three types.
 */
#include "social/team/team_response.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void TeamMemberResponse::MapJson(JsonMapper& json) {
  json("helps", Helps);
  json("player_info", PlayerInfo);
  json("role", Role);
  json("score", Score);
  json("social_id", SocialId);
  // TeamService reads this one to list the teams the player has asked to join.
  json("team_id", TeamId);
}

void TeamResponse::MapJson(JsonMapper& json) {
  json("badge", Badge);
  json("capacity", Capacity);
  json("description", Description);
  json("name", Name);
  json("required_level", RequiredLevel);
  // Received, but not carried over into Team.
  json("server_id", ServerId);
  json("size", Size);
  json("stars", Stars);
  json("team_id", TeamId);
  json("team_members", TeamMembers);
  json("team_type", TeamType);
  json("weekly_helps", WeeklyHelps);
  json("online_count", OnlineCount);
  json("country", Country);
  json("team_stat", TeamStat);
}

}  // namespace brawnik::social
