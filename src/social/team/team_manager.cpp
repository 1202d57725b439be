/*
 * Fetches teams through TeamService and hands them to the host as Team objects. FindTeams and
 * AsTeam convert the answers inside the task, so a failed conversion is treated like a failed
 * request. Operation then logs the failure and puts a neutral value in its place. Membership
 * events take a separate path, from TeamService's signals into a second set that hosts connect to.
 */
#include "social/team/team_manager.h"

#include "platform/runtime/runtime.h"
#include "social/core/failure_policy.h"
#include "social/team/team_events.h"
#include "social/team/team_service.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"TeamManager"};

// A type of its own gives Service a set apart from the TeamEvents that TeamService raises. A team
// joined before this object exists is not announced here, but asking for a signal to connect to
// already creates it.
struct ForwardedTeamEvents : TeamEvents {
  ForwardedTeamEvents() {
    TeamService::OnTeamJoined().Connect(*this, [this] { joined(); });
    TeamService::OnTeamLeft().Connect(*this, [this] { left(); });
    TeamService::OnTeamCreated().Connect(*this, [this] { created(); });
  }
};

// The forwarding starts with the first use of TeamManager, whichever that is.
TeamEvents& Events() { return Service<ForwardedTeamEvents>(); }

template <class T>
Task<T> Operation(Task<T> work, std::string errorText) {
  Events();
  return OrNeutral(work, kLog, errorText);
}

// The term is taken by value, so the coroutine keeps its own copy while it waits.
Task<std::vector<Team>> FindTeams(std::string term) {
  const TeamsListResponse answers = co_await TeamService::GetTeamsAsync(term);
  std::vector<Team> teams;
  for (const TeamResponse& answer : answers) teams.push_back(TeamService::FromTeamResponse(answer));
  co_return teams;
}

// A success without a body throws in the conversion: GetTeam then gives a Team without id, while
// CreateTeam throws.
Task<Team> AsTeam(TeamAnswer request) {
  const std::optional<TeamResponse> answer = co_await request;
  co_return TeamService::FromTeamResponse(answer);
}

}  // namespace

Task<std::vector<Team>> TeamManager::SuggestedTeams() { return Search(""); }

Task<std::vector<Team>> TeamManager::Search(std::string term) {
  return Operation(FindTeams(term), "Error getting suggested teams: ");
}

Task<Team> TeamManager::CreateTeam(std::string name, int badge, std::string description, TeamType type,
                                   int requiredLevel) {
  // Operation would swallow the failure, so it is not used here, and the forwarding has to be set
  // up by hand before the events of the creation are raised.
  Events();
  const TeamAnswer request =
      TeamService::CreateTeamAsync(name, Team::kDefaultCapacity, requiredLevel, type, badge, description);
  try {
    co_return co_await AsTeam(request);
  } catch (...) {
    kLog.Failure("Error creating team: ");
    // Rethrows the same exception, with its type and text intact.
    throw;
  }
}

Task<Team> TeamManager::GetTeam(std::string teamId) {
  return Operation(AsTeam(TeamService::GetTeamAsync(teamId)), "Error getting team: ");
}

// TeamService already turns a failed lookup into an empty id, so that result alone does not prove
// that the player has no team.
Task<std::string> TeamManager::GetMyTeamId() {
  return Operation(TeamService::GetMyTeamIdAsync(), "Error getting my team ID: ");
}

Task<std::vector<std::string>> TeamManager::GetMyJoinRequests() {
  return Operation(TeamService::GetPlayerJoinRequestsAsync(), "Error getting my join requests : ");
}

// Answers from the backend's health check, not from the network state of the device.
Task<bool> TeamManager::IsUserOnline() {
  return Operation(TeamService::IsServerHealthyAsync(), "Error checking online status: ");
}

Signal<>& TeamManager::OnTeamJoined() { return Events().joined; }
Signal<>& TeamManager::OnTeamLeft() { return Events().left; }
Signal<>& TeamManager::OnTeamCreated() { return Events().created; }

}  // namespace brawnik::social
