/*
 * Packs plain arguments into request bodies and passes them to the TeamOps that this object holds.
 * All calls but the health check go through Starting, whose text is for a request that could not
 * be started; TeamService deals with what comes of it later. The health check awaits its result
 * here, so its catch covers the whole run.
 */
#include "social/team/team_api.h"

#include "platform/runtime/runtime.h"
#include "social/core/failure_policy.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"TeamApi"};

// Creating and updating share this step, although their callers list the arguments in different
// orders. Four of the parameters are plain ints, so a swapped pair would still compile.
TeamDetailsRequest Details(const std::string& name, const std::string& description, int capacity, int requiredLevel,
                           int teamType, int badge) {
  TeamDetailsRequest request;
  request.Name = name;
  request.Description = description;
  request.Capacity = capacity;
  request.RequiredLevel = requiredLevel;
  request.TeamType = teamType;
  request.Badge = badge;
  return request;
}

}  // namespace

TeamApi& TeamApi::Instance() { return Service<TeamApi>(); }

// Only a term of length zero leads to suggestions; a single space is searched for as it stands.
// The lambda refers to the caller's string, so it has to run before Starting returns.
Answer<TeamsListResponse> TeamApi::ListTeamsAsync(const std::string& searchTerm) const {
  return Starting(kLog, "Error listing teams: ", [&] {
    return searchTerm.empty() ? _teamOps.SuggestTeamsAsync() : _teamOps.SearchTeamsAsync(searchTerm);
  });
}

// The answer is the player's record, not a team; TeamService reads the team's id out of it.
Answer<Player> TeamApi::GetPlayerAsync() const {
  return Starting(kLog, "Error getting my team: ", [&] { return _teamOps.GetPlayerAsync(); });
}

TeamAnswer TeamApi::GetTeamAsync(const std::string& teamId) const {
  return Starting(kLog, "Error getting team " + teamId + ": ", [&] { return _teamOps.GetTeamAsync(teamId); });
}

TeamAnswer TeamApi::CreateTeamAsync(const std::string& name, const std::string& description, int capacity,
                                    int requiredLevel, int teamType, int badge) const {
  return Starting(kLog, "Error creating team: ", [&] {
    // The inner braces build a CreateTeamRequest around the shared base. This works because that
    // type is an aggregate; a constructor declared there would have to accept a
    // TeamDetailsRequest.
    return _teamOps.CreateTeamAsync({Details(name, description, capacity, requiredLevel, teamType, badge)});
  });
}

TeamAnswer TeamApi::JoinTeamAsync(const std::string& teamId) const {
  return Starting(kLog, "Error joining team " + teamId + ": ",
                  [&] { return _teamOps.JoinTeamAsync(JoinTeamRequest{teamId}); });
}

// The body is the common block alone. It names no team, so a caller cannot choose which one to
// leave.
TeamAnswer TeamApi::LeaveTeamAsync() const {
  return Starting(kLog, "Error leaving: ", [&] { return _teamOps.LeaveTeamAsync(LeaveTeamRequest()); });
}

TeamAnswer TeamApi::UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel, int teamType,
                                    const std::string& description, int badge) const {
  return Starting(kLog, "Error: ", [&] {
    // Here the arguments are put into the order of Details: description moves up to second place,
    // and the three numbers follow it.
    return _teamOps.UpdateTeamAsync({Details(name, description, capacity, requiredLevel, teamType, badge)});
  });
}

TeamAnswer TeamApi::PromoteMemberAsync(const std::string& targetSocialId) const {
  return Starting(kLog, "Error: ", [&] { return _teamOps.PromoteMemberAsync(PromoteMemberRequest{targetSocialId}); });
}

TeamAnswer TeamApi::DemoteMemberAsync(const std::string& targetSocialId) const {
  return Starting(
      kLog, "Error demoting member: ", [&] { return _teamOps.DemoteMemberAsync(DemoteMemberRequest{targetSocialId}); });
}

TeamAnswer TeamApi::KickMemberAsync(const std::string& targetSocialId) const {
  return Starting(
      kLog, "Error kicking member: ", [&] { return _teamOps.KickMemberAsync(KickMemberRequest{targetSocialId}); });
}

// These are requests made by others to enter the local player's team.
Answer<JoinRequestsResponse> TeamApi::GetJoinRequestsAsync() const {
  return Starting(
      kLog, "Error getting join requests: ", [&] { return _teamOps.GetJoinRequestsAsync(JoinRequestsRequest()); });
}

// The reverse of GetJoinRequestsAsync: requests that the local player has made. Both answers are
// aliases of one vector type, so the compiler does not notice if they are mixed up.
Answer<PlayerJoinRequestsResponse> TeamApi::GetPlayerJoinRequestsAsync() const {
  return Starting(kLog, "Error getting player join requests: ", [&] {
    return _teamOps.GetPlayerJoinRequestsAsync(PlayerJoinRequestsRequest());
  });
}

// The task carries no value, so there is no team to refresh from afterwards.
Task<> TeamApi::AcceptJoinRequestAsync(const std::string& targetSocialId) const {
  return Starting(kLog, "Error accepting join request: ", [&] {
    return _teamOps.AcceptJoinRequestAsync(AcceptJoinRequest{targetSocialId});
  });
}

Task<> TeamApi::RejectJoinRequestAsync(const std::string& targetSocialId) const {
  return Starting(kLog, "Error rejecting join request: ", [&] {
    return _teamOps.RejectJoinRequestAsync(RejectJoinRequest{targetSocialId});
  });
}

Task<> TeamApi::IncrementStat(int incrementValue, const std::string& statId) const {
  return Starting(kLog, "Error incrementing objective: ", [&] {
    IncrementStatRequest request;
    // Passed on unchecked: zero and negative values are sent as well.
    request.IncrementValue = incrementValue;
    request.StatId = statId;
    return _teamOps.IncrementStat(request);
  });
}

Task<bool> TeamApi::IsServerHealthyAsync() const {
  try {
    // The inner co_await matters: it makes a failure of the task surface inside this try. TeamOps
    // already answers false when its check fails, so the catch is a second net.
    co_return co_await _teamOps.IsServerHealthyAsync();
  } catch (...) {
    kLog.Failure("Error checking server health: ");
    co_return false;
  }
}

}  // namespace brawnik::social
