/*
 * Offers one call for each team endpoint and leaves the sending to the shared request code.
 * TeamApi is the caller; the answers come back as tasks, empty where a success had no body.
 */
#pragma once

#include <string>

#include "social/core/awaitable_ops.h"
#include "social/team/team_answer.h"
#include "social/team/team_requests.h"

namespace brawnik::social {

// Posts each team request to its endpoint in the active environment. Nothing is retried, cached or queued.
class TeamOps : public AwaitableOps {
 public:
  // The health check passes a timeout name of its own, so a change to this one does not affect it.
  TeamOps() : AwaitableOps("team_base_timeout") {}

  Answer<Player> GetPlayerAsync() const;
  // Takes no level, as the call looks up the current one itself.
  Answer<TeamsListResponse> SuggestTeamsAsync() const;
  Answer<TeamsListResponse> SearchTeamsAsync(const std::string& searchTerm) const;
  TeamAnswer GetTeamAsync(const std::string& teamId) const;

  // From here on the caller supplies the finished body, apart from the health check.
  TeamAnswer CreateTeamAsync(const CreateTeamRequest& request) const;
  TeamAnswer JoinTeamAsync(const JoinTeamRequest& request) const;
  TeamAnswer LeaveTeamAsync(const LeaveTeamRequest& request) const;
  TeamAnswer UpdateTeamAsync(const UpdateTeamRequest& request) const;
  TeamAnswer PromoteMemberAsync(const PromoteMemberRequest& request) const;
  TeamAnswer DemoteMemberAsync(const DemoteMemberRequest& request) const;
  TeamAnswer KickMemberAsync(const KickMemberRequest& request) const;

  Answer<JoinRequestsResponse> GetJoinRequestsAsync(const JoinRequestsRequest& request) const;
  Answer<PlayerJoinRequestsResponse> GetPlayerJoinRequestsAsync(const PlayerJoinRequestsRequest& request) const;
  // This call and the two after it finish without a value; failure is all they can report.
  Task<> AcceptJoinRequestAsync(const AcceptJoinRequest& request) const;
  Task<> RejectJoinRequestAsync(const RejectJoinRequest& request) const;
  Task<> IncrementStat(const IncrementStatRequest& request) const;

  // Never fails.
  Task<bool> IsServerHealthyAsync() const;
};

}  // namespace brawnik::social
