// The backend's answers about teams, as plain data. Team and TeamMember are the views that a host works with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "social/team/player_info.h"
#include "social/team/team_stat.h"

namespace brawnik::social {

// A member, or a player who has asked to become one.
struct TeamMemberResponse {
  int Helps = 0;
  social::PlayerInfo PlayerInfo;
  int Role = 0;
  int Score = 0;
  std::string SocialId;
  std::string TeamId;

  void MapJson(JsonMapper& json);
};

struct TeamResponse {
  int Badge = 0;
  int Capacity = 0;
  std::string Description;
  std::string Name;
  int RequiredLevel = 0;
  int ServerId = 0;
  int Size = 0;
  int Stars = 0;
  std::string TeamId;
  std::vector<TeamMemberResponse> TeamMembers;
  int TeamType = 0;
  int WeeklyHelps = 0;
  int OnlineCount = 0;
  std::string Country;
  std::optional<social::TeamStat> TeamStat;

  void MapJson(JsonMapper& json);
};

using TeamsListResponse = std::vector<TeamResponse>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
// One entry for each team that the local player has asked to join.
using PlayerJoinRequestsResponse = std::vector<TeamMemberResponse>;

}  // namespace brawnik::social
