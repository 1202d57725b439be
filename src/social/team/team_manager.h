#pragma once

#include <string>
#include <vector>

#include "platform/runtime/signal.h"
#include "platform/runtime/task.h"
#include "social/team/team.h"

namespace brawnik::social {

// Where a host finds teams. It keeps nothing: every call asks the backend. A failure is logged and gives an empty
// list, a Team without id, "" or false; only CreateTeam passes it on.
class TeamManager {
 public:
  static Task<std::vector<Team>> SuggestedTeams();
  // An empty term gives the suggestions.
  static Task<std::vector<Team>> Search(std::string term);
  static Task<Team> CreateTeam(std::string name, int badge, std::string description, TeamType type, int requiredLevel);
  static Task<Team> GetTeam(std::string teamId);
  // Empty when the local player has no team.
  static Task<std::string> GetMyTeamId();
  // The ids of the teams that the local player has asked to join.
  static Task<std::vector<std::string>> GetMyJoinRequests();
  static Task<bool> IsUserOnline();

  // A handler that throws makes the operation that raised the event report a failure.
  static Signal<>& OnTeamJoined();
  static Signal<>& OnTeamLeft();
  static Signal<>& OnTeamCreated();
};

}  // namespace brawnik::social
