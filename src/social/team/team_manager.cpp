#include "social/team/team_manager.h"

#include "platform/runtime/runtime.h"
#include "social/team/failure_policy.h"
#include "social/team/team_events.h"
#include "social/team/team_service.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"TeamManager"};

struct ForwardedTeamEvents : TeamEvents {
  ForwardedTeamEvents() {
    TeamService::OnTeamJoined().Connect(*this, [this] { joined(); });
    TeamService::OnTeamLeft().Connect(*this, [this] { left(); });
    TeamService::OnTeamCreated().Connect(*this, [this] { created(); });
  }
};

Task<std::vector<Team>> FindTeams(std::string term) {
  const TeamsListResponse answers = co_await TeamService::GetTeamsAsync(term);
  std::vector<Team> teams;
  for (const TeamResponse& answer : answers) teams.push_back(TeamService::FromTeamResponse(answer));
  co_return teams;
}

Task<Team> AsTeam(TeamAnswer request) {
  const std::optional<TeamResponse> answer = co_await request;
  co_return TeamService::FromTeamResponse(answer);
}

}  // namespace

Task<std::vector<Team>> TeamManager::SuggestedTeams() { return Search(""); }

Task<std::vector<Team>> TeamManager::Search(std::string term) {
  return OrNeutral(FindTeams(term), kLog, "Error getting suggested teams: ");
}

Task<Team> TeamManager::CreateTeam(std::string name, int badge, std::string description, TeamType type,
                                   int requiredLevel) {
  const TeamAnswer request =
      TeamService::CreateTeamAsync(name, Team::kDefaultCapacity, requiredLevel, type, badge, description);
  try {
    co_return co_await AsTeam(request);
  } catch (...) {
    kLog.Failure("Error creating team: ");
    throw;
  }
}

Task<Team> TeamManager::GetTeam(std::string teamId) {
  return OrNeutral(AsTeam(TeamService::GetTeamAsync(teamId)), kLog, "Error getting team: ");
}

Task<std::string> TeamManager::GetMyTeamId() {
  return OrNeutral(TeamService::GetMyTeamIdAsync(), kLog, "Error getting my team ID: ");
}

Task<std::vector<std::string>> TeamManager::GetMyJoinRequests() {
  return OrNeutral(TeamService::GetPlayerJoinRequestsAsync(), kLog, "Error getting my join requests : ");
}

Task<bool> TeamManager::IsUserOnline() {
  return OrNeutral(TeamService::IsServerHealthyAsync(), kLog, "Error checking online status: ");
}

Signal<>& TeamManager::OnTeamJoined() { return Service<ForwardedTeamEvents>().joined; }
Signal<>& TeamManager::OnTeamLeft() { return Service<ForwardedTeamEvents>().left; }
Signal<>& TeamManager::OnTeamCreated() { return Service<ForwardedTeamEvents>().created; }

}  // namespace brawnik::social
