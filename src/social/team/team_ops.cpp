/*
 * Sends each request body to its endpoint, where the template argument names the model of the
 * answer. Most bodies arrive ready from TeamApi; those for the player, the team lists and a single
 * team are built here. Calls without a result for the caller use MakeVoidRequestAsync. The health
 * check stands apart: it gets its answer through a callback and turns every exception it catches
 * into false.
 */
#include "social/team/team_ops.h"

#include "services/sdk/meta_data_utils.h"
#include "social/core/health_check.h"
#include "social/core/player_requests.h"
#include "social/core/tagged_log.h"

namespace brawnik::social {

Answer<Player> TeamOps::GetPlayerAsync() const {
  return MakeRequestAsync<Player>(Endpoints().PlayerEp, PlayerRequest());
}

Answer<TeamsListResponse> TeamOps::SuggestTeamsAsync() const {
  SuggestTeamsRequest request;
  // Read anew for each call, so the suggestions go by the level the player has at that moment.
  request.Level = MetaDataUtils::GetInstance().GetCurrentLevel();
  // `request` is a local and ends with this function, so MakeRequestAsync has to be done reading
  // it when it returns the task.
  return MakeRequestAsync<TeamsListResponse>(Endpoints().GetTeamsEp, request);
}

// An empty term would be sent as it is; TeamApi turns it into a call for suggestions before it
// gets here.
Answer<TeamsListResponse> TeamOps::SearchTeamsAsync(const std::string& searchTerm) const {
  SearchTeamsRequest request;
  request.SearchTerm = searchTerm;
  return MakeRequestAsync<TeamsListResponse>(Endpoints().SearchTeamsEp, request);
}

TeamAnswer TeamOps::GetTeamAsync(const std::string& teamId) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().GetTeamDetailEp, GetTeamRequest{teamId});
}

TeamAnswer TeamOps::CreateTeamAsync(const CreateTeamRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().CreateTeamEp, request);
}

TeamAnswer TeamOps::JoinTeamAsync(const JoinTeamRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().JoinTeamEp, request);
}

TeamAnswer TeamOps::LeaveTeamAsync(const LeaveTeamRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().LeaveTeamEp, request);
}

TeamAnswer TeamOps::UpdateTeamAsync(const UpdateTeamRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().UpdateTeamEp, request);
}

// Promoting, demoting, kicking, accepting and rejecting share one body type. Only the endpoint
// tells them apart, and the compiler would not notice a swapped one.
TeamAnswer TeamOps::PromoteMemberAsync(const PromoteMemberRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().PromoteTeamMemberEp, request);
}

TeamAnswer TeamOps::DemoteMemberAsync(const DemoteMemberRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().DemoteTeamMemberEp, request);
}

TeamAnswer TeamOps::KickMemberAsync(const KickMemberRequest& request) const {
  return MakeRequestAsync<TeamResponse>(Endpoints().KickTeamMemberEp, request);
}

Answer<JoinRequestsResponse> TeamOps::GetJoinRequestsAsync(const JoinRequestsRequest& request) const {
  return MakeRequestAsync<JoinRequestsResponse>(Endpoints().JoinRequestsEp, request);
}

Answer<PlayerJoinRequestsResponse> TeamOps::GetPlayerJoinRequestsAsync(const PlayerJoinRequestsRequest& request) const {
  return MakeRequestAsync<PlayerJoinRequestsResponse>(Endpoints().PlayerJoinRequestsEp, request);
}

// TeamResponse is named as the model, but the task hands no value on; the caller learns only
// whether the request failed.
Task<> TeamOps::AcceptJoinRequestAsync(const AcceptJoinRequest& request) const {
  return MakeVoidRequestAsync<TeamResponse>(Endpoints().AcceptJoinEp, request);
}

Task<> TeamOps::RejectJoinRequestAsync(const RejectJoinRequest& request) const {
  return MakeVoidRequestAsync<TeamResponse>(Endpoints().RejectJoinEp, request);
}

Task<> TeamOps::IncrementStat(const IncrementStatRequest& request) const {
  return MakeVoidRequestAsync<TeamResponse>(Endpoints().IncrementStatEp, request);
}

Task<bool> TeamOps::IsServerHealthyAsync() const {
  constexpr TaggedLog kLog{"TEAM"};
  // Stays false if the check ends without calling back, so silence counts as unhealthy.
  bool healthy = false;
  // The callback writes to a local of this coroutine, so it must not be called once the coroutine
  // has ended. Awaiting the check keeps the local alive until then.
  const Callback<bool> note = [&healthy](bool answer) { healthy = answer; };
  try {
    co_await CheckServerHealth("team_health_check_timeout", "TEAM", note);
    co_return healthy;
  } catch (...) {
    kLog.Failure("Health check exception: ");
    co_return false;
  }
}

}  // namespace brawnik::social
