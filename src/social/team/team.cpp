/*
 * Runs a team's operations through TeamService and folds their failures into a plain result.
 * Joining, updating and kicking go on through Refreshing, which writes the answer back into the
 * object; the other operations leave it as it was.
 */
#include "social/team/team.h"

#include <algorithm>
#include <iterator>

#include "social/core/failure_policy.h"
#include "social/core/social.h"
#include "social/team/team_service.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"Team"};

// The handle is tested after the wait, since the team may be gone by then; the answer is then
// dropped and the operation still succeeds. For a living team, an answer without a body throws and
// so becomes false.
Task<> Refreshing(Handle<Team> team, TeamAnswer request) {
  const std::optional<TeamResponse> answer = co_await request;
  if (team) TeamService::UpdateFromResponse(answer, *team);
}

// Joined handlers run inside the awaited request, before the refresh, so IsMember() on this object
// still goes by the old list there.
Task<> Join(Handle<Team> team) {
  if (team->id.empty()) throw TeamOperationException("The team has no id");
  co_await Refreshing(team, TeamService::JoinTeamAsync(team->id));
}

}  // namespace

// An unknown role is left out too: of the roles 0, 1, 3 and 7, only 1 and 3 pass.
std::vector<TeamMember> Team::GetTeamMembers() const {
  std::vector<TeamMember> joined;
  std::ranges::copy_if(members, std::back_inserter(joined), &TeamMember::HasJoined);
  return joined;
}

bool Team::IsMember() const {
  const std::string me = Social::Instance().GetPlayer().socialId;
  return std::ranges::any_of(members, [&](const TeamMember& member) { return member.id == me && member.HasJoined(); });
}

Task<bool> Team::JoinAsync() { return Succeeds(Join(this), kLog, "Failed to join team: "); }

Task<bool> Team::UpdateTeamInfoAsync(const std::string& name, int capacity, int requiredLevel, TeamType teamType,
                                     const std::string& description, int badgeId) {
  // The cast keeps a type that has no name in TeamType, so it goes out as the number it came in
  // as.
  const TeamAnswer request =
      TeamService::UpdateTeamAsync(name, capacity, requiredLevel, static_cast<int>(teamType), description, badgeId);
  return Succeeds(Refreshing(this, request), kLog, "Failed to update team info: ");
}

// `member` may be an element of this team's own list, which the refresh clears: its id is copied
// into the request first, and the reference is not used afterwards.
Task<bool> Team::KickMemberAsync(const TeamMember& member) {
  return Succeeds(Refreshing(this, TeamService::KickMemberAsync(member.id)), kLog, "Failed to kick member: ");
}

// The answer is dropped, so IsMember() may stay true here until the team is fetched again.
Task<bool> Team::LeaveAsync() const { return Succeeds(TeamService::LeaveTeamAsync(), kLog, "Failed to leave team: "); }

Task<std::vector<TeamMember>> Team::GetJoinRequestsAsync() const {
  return OrNeutral(TeamService::GetJoinRequestsAsync(), kLog, "Failed to get join requests: ");
}

Task<bool> Team::AcceptJoinRequestAsync(const std::string& requestingSocialId) const {
  return Succeeds(TeamService::AcceptJoinRequestAsync(requestingSocialId), kLog, "Failed to accept join request: ");
}

Task<bool> Team::RejectJoinRequestAsync(const std::string& requestingSocialId) const {
  return Succeeds(TeamService::RejectJoinRequestAsync(requestingSocialId), kLog, "Failed to reject join request: ");
}

Task<bool> Team::IncrementStatAsync(int incrementValue, const std::string& statId) const {
  return Succeeds(TeamService::IncrementStatAsync(incrementValue, statId), kLog, "Error incrementing objective: ");
}

}  // namespace brawnik::social
