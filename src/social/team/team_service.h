#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/signal.h"
#include "social/team/team.h"
#include "social/team/team_answer.h"

namespace brawnik::social {

// One request for each operation. Every failure, an event handler's included, is logged and becomes a
// TeamOperationException with the cause inside; only GetMyTeamIdAsync and IsServerHealthyAsync answer "" and false.
class TeamService {
 public:
  static Answer<Player> GetPlayerAsync();
  static Task<std::string> GetMyTeamIdAsync();
  static Task<TeamsListResponse> GetTeamsAsync(std::string searchTerm);
  static TeamAnswer GetTeamAsync(std::string teamId);

  static TeamAnswer CreateTeamAsync(std::string name, int capacity, int requiredLevel, TeamType teamType, int badge,
                                    std::string description);
  static TeamAnswer JoinTeamAsync(std::string teamId);
  static TeamAnswer LeaveTeamAsync();
  static TeamAnswer UpdateTeamAsync(std::string name, int capacity, int requiredLevel, int teamType,
                                    std::string description, int badge);
  static TeamAnswer PromoteMemberAsync(std::string targetSocialId);
  static TeamAnswer DemoteMemberAsync(std::string targetSocialId);
  static TeamAnswer KickMemberAsync(std::string targetSocialId);

  static Task<std::vector<TeamMember>> GetJoinRequestsAsync();
  // The ids of the teams that the local player has asked to join.
  static Task<std::vector<std::string>> GetPlayerJoinRequestsAsync();
  static Task<> AcceptJoinRequestAsync(std::string targetSocialId);
  static Task<> RejectJoinRequestAsync(std::string targetSocialId);
  static Task<> IncrementStatAsync(int incrementValue, std::string statId);
  static Task<bool> IsServerHealthyAsync();

  // Both throw TeamOperationException for an answer without a team, and then change nothing.
  static Team FromTeamResponse(const std::optional<TeamResponse>& response);
  static void UpdateFromResponse(const std::optional<TeamResponse>& response, Team& team);

  static Signal<>& OnTeamJoined();
  static Signal<>& OnTeamLeft();
  static Signal<>& OnTeamCreated();
  static void TriggerTeamJoined() { OnTeamJoined()(); }
  static void TriggerTeamLeft() { OnTeamLeft()(); }
};

}  // namespace brawnik::social
