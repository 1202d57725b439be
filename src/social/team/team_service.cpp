/*
 * Runs the team requests through TeamApi, raises the membership events and converts answers into
 * Team and TeamMember. Operation surrounds most calls, so a failure is logged and reaches the
 * caller as a TeamOperationException; the lookup of the own team id and the health check answer a
 * neutral value instead. Joining, leaving and creating also pass through Announcing. The two
 * functions that fill a Team are called by Team and TeamManager once an answer is there.
 */
#include "social/team/team_service.h"

#include "platform/runtime/runtime.h"
#include "social/core/exceptions.h"
#include "social/core/failure_policy.h"
#include "social/core/tagged_log.h"
#include "social/team/team_api.h"
#include "social/team/team_events.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"TeamService"};

const TeamApi& Api() { return TeamApi::Instance(); }

// The first text is for the log, the second for the exception. `start` is a callable and not a
// finished task, so a throw while the request is being set up is covered too. It has to run before
// Operation returns, because the lambdas given here refer to their function's parameters.
template <class Start>
auto Operation(std::string errorText, std::string failureText, Start start) {
  return Wrapping<TeamOperationException>(kLog, std::move(errorText), std::move(failureText), start);
}

// The event comes after the answer, so a failed request raises none, and before the caller
// resumes. A throwing handler makes the call fail although the backend has already carried it out.
// The event is raised for an answer without a body as well, even if the caller then rejects that
// answer.
TeamAnswer Announcing(TeamAnswer request, void (*announce)()) {
  std::optional<TeamResponse> team = co_await request;
  announce();
  co_return team;
}

// The creator is a member from the start, so both events are raised, created first. If a handler
// of the first throws, joined is not raised.
void AnnounceCreation() {
  TeamService::OnTeamCreated()();
  TeamService::TriggerTeamJoined();
}

Task<TeamsListResponse> ListTeams(std::string searchTerm) {
  std::optional<TeamsListResponse> teams = co_await Api().ListTeamsAsync(searchTerm);
  // A missing body counts as no teams, unlike in EachRequest, where it is an error. The move lets
  // value_or take over the list instead of copying it.
  co_return std::move(teams).value_or(TeamsListResponse());
}

Task<std::string> LookUpMyTeamId() {
  const std::optional<Player> player = co_await Api().GetPlayerAsync();
  // Covers two cases besides the normal one: an answer without a body, and a player without a
  // team. Neither is an error.
  co_return player && player->team ? player->team->TeamId : "";
}

// Serves both kinds of join requests, because their response types are aliases of the same vector;
// `convert` decides what is kept of an entry.
template <class Entry>
Task<std::vector<Entry>> EachRequest(Answer<JoinRequestsResponse> request,
                                     Entry (*convert)(const TeamMemberResponse&)) {
  const std::optional<JoinRequestsResponse> answer = co_await request;
  // An empty list is a valid answer and gives no entries; only a missing list throws. Operation
  // turns this exception into its own type.
  if (!answer) throw std::runtime_error("The answer holds no list of join requests");
  std::vector<Entry> entries;
  for (const TeamMemberResponse& entry : *answer) entries.push_back(convert(entry));
  co_return entries;
}

std::string TeamIdOf(const TeamMemberResponse& entry) { return entry.TeamId; }

}  // namespace

Answer<Player> TeamService::GetPlayerAsync() {
  return Operation("Error getting my team: ", "Failed to retrieve team information",
                   [] { return Api().GetPlayerAsync(); });
}

// A failure looks the same as having no team here. A caller who must tell them apart needs
// GetPlayerAsync, which throws.
Task<std::string> TeamService::GetMyTeamIdAsync() {
  return OrNeutral(LookUpMyTeamId(), kLog, "Error getting my team ID: ");
}

Task<TeamsListResponse> TeamService::GetTeamsAsync(std::string searchTerm) {
  return Operation("Error getting teams: ", "Failed to retrieve teams list", [&] { return ListTeams(searchTerm); });
}

TeamAnswer TeamService::GetTeamAsync(std::string teamId) {
  return Operation("Error getting team " + teamId + ": ", "Failed to retrieve team " + teamId,
                   [&] { return Api().GetTeamAsync(teamId); });
}

TeamAnswer TeamService::CreateTeamAsync(std::string name, int capacity, int requiredLevel, TeamType teamType, int badge,
                                        std::string description) {
  return Operation("Error creating team: ", "Failed to create team", [&] {
    const int type = static_cast<int>(teamType);
    // TeamApi wants description second and the type as a number, so the order changes here; badge
    // goes last.
    return Announcing(Api().CreateTeamAsync(name, description, capacity, requiredLevel, type, badge), AnnounceCreation);
  });
}

TeamAnswer TeamService::JoinTeamAsync(std::string teamId) {
  return Operation("Error joining team " + teamId + ": ", "Failed to join team " + teamId,
                   [&] { return Announcing(Api().JoinTeamAsync(teamId), TriggerTeamJoined); });
}

TeamAnswer TeamService::LeaveTeamAsync() {
  // Only the event tells the rest of the program: no Team object is changed by leaving.
  return Operation("Error leaving team: ", "Failed to leave team",
                   [] { return Announcing(Api().LeaveTeamAsync(), TriggerTeamLeft); });
}

// Takes the type as a number, already cast by Team, whereas CreateTeamAsync takes the enum.
TeamAnswer TeamService::UpdateTeamAsync(std::string name, int capacity, int requiredLevel, int teamType,
                                        std::string description, int badge) {
  return Operation("Error updating team: ", "Failed to update team",
                   [&] { return Api().UpdateTeamAsync(name, capacity, requiredLevel, teamType, description, badge); });
}

TeamAnswer TeamService::PromoteMemberAsync(std::string targetSocialId) {
  return Operation("Error promoting member: ", "Failed to promote team member",
                   [&] { return Api().PromoteMemberAsync(targetSocialId); });
}

TeamAnswer TeamService::DemoteMemberAsync(std::string targetSocialId) {
  return Operation("Error demoting member: ", "Failed to demote team member",
                   [&] { return Api().DemoteMemberAsync(targetSocialId); });
}

TeamAnswer TeamService::KickMemberAsync(std::string targetSocialId) {
  return Operation("Error kicking member: ", "Failed to kick team member",
                   [&] { return Api().KickMemberAsync(targetSocialId); });
}

Task<std::vector<TeamMember>> TeamService::GetJoinRequestsAsync() {
  return Operation("Error getting join requests: ", "Failed to get team join requests",
                   [] { return EachRequest(Api().GetJoinRequestsAsync(), TeamMember::FromServerModel); });
}

Task<std::vector<std::string>> TeamService::GetPlayerJoinRequestsAsync() {
  return Operation("Error getting player join requests: ", "Failed to get team join requests",
                   [] { return EachRequest(Api().GetPlayerJoinRequestsAsync(), TeamIdOf); });
}

// Raises no event: joined is about the local player, not about the one who is let in.
Task<> TeamService::AcceptJoinRequestAsync(std::string targetSocialId) {
  return Operation("Error accepting join request: ", "Failed to accept join request",
                   [&] { return Api().AcceptJoinRequestAsync(targetSocialId); });
}

Task<> TeamService::RejectJoinRequestAsync(std::string targetSocialId) {
  return Operation("Error rejecting join request: ", "Failed to reject join request",
                   [&] { return Api().RejectJoinRequestAsync(targetSocialId); });
}

Task<> TeamService::IncrementStatAsync(int incrementValue, std::string statId) {
  return Operation("Error incrementing objective: ", "Failed to increment objective",
                   [&] { return Api().IncrementStat(incrementValue, statId); });
}

Task<bool> TeamService::IsServerHealthyAsync() {
  return OrNeutral(Api().IsServerHealthyAsync(), kLog, "Error checking server health: ");
}

Team TeamService::FromTeamResponse(const std::optional<TeamResponse>& response) {
  Team team;
  // Has to come first: it throws for an empty answer, and the lines below read `response` without
  // a check of their own.
  UpdateFromResponse(response, team);
  // These four are set only here, so refreshing an existing Team leaves them as they were.
  team.id = response->TeamId;
  team.count = response->OnlineCount;
  team.country = response->Country;
  team.TeamStat = response->TeamStat;
  return team;
}

void TeamService::UpdateFromResponse(const std::optional<TeamResponse>& response, Team& team) {
  // Checked before the first write, so an empty answer leaves the team unchanged.
  if (!response) throw TeamOperationException("The answer holds no team");
  team.name = response->Name;
  team.stars = response->Stars;
  team.capacity = response->Capacity;
  // Taken as reported, not counted from the members, since players who have only asked to join are
  // in that list too.
  team.size = response->Size;
  team.description = response->Description;
  team.requiredLevel = response->RequiredLevel;
  team.weeklyHelps = response->WeeklyHelps;
  team.type = static_cast<TeamType>(response->TeamType);
  team.badgeId = response->Badge;
  // Without this a refresh would append: 3 old and 4 new members would make 7. It also invalidates
  // references and iterators that a host holds into the list.
  team.members.clear();
  for (const TeamMemberResponse& member : response->TeamMembers) {
    team.members.push_back(TeamMember::FromServerModel(member));
  }
}

// The set that this service raises itself; TeamManager listens to it and raises its own in turn.
Signal<>& TeamService::OnTeamJoined() { return Service<TeamEvents>().joined; }
Signal<>& TeamService::OnTeamLeft() { return Service<TeamEvents>().left; }
Signal<>& TeamService::OnTeamCreated() { return Service<TeamEvents>().created; }

}  // namespace brawnik::social
