#include "social/team/team_api.h"

#include "platform/runtime/runtime.h"
#include "social/core/failure_policy.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"TeamApi"};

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

Answer<TeamsListResponse> TeamApi::ListTeamsAsync(const std::string& searchTerm) const {
  return Starting(kLog, "Error listing teams: ", [&] {
    return searchTerm.empty() ? teamOps_.SuggestTeamsAsync() : teamOps_.SearchTeamsAsync(searchTerm);
  });
}

Answer<Player> TeamApi::GetPlayerAsync() const {
  return Starting(kLog, "Error getting my team: ", [&] { return teamOps_.GetPlayerAsync(); });
}

TeamAnswer TeamApi::GetTeamAsync(const std::string& teamId) const {
  return Starting(kLog, "Error getting team " + teamId + ": ", [&] { return teamOps_.GetTeamAsync(teamId); });
}

TeamAnswer TeamApi::CreateTeamAsync(const std::string& name, const std::string& description, int capacity,
                                    int requiredLevel, int teamType, int badge) const {
  return Starting(kLog, "Error creating team: ", [&] {
    return teamOps_.CreateTeamAsync({Details(name, description, capacity, requiredLevel, teamType, badge)});
  });
}

TeamAnswer TeamApi::JoinTeamAsync(const std::string& teamId) const {
  return Starting(kLog, "Error joining team " + teamId + ": ",
                  [&] { return teamOps_.JoinTeamAsync(JoinTeamRequest{teamId}); });
}

TeamAnswer TeamApi::LeaveTeamAsync() const {
  return Starting(kLog, "Error leaving: ", [&] { return teamOps_.LeaveTeamAsync(LeaveTeamRequest()); });
}

TeamAnswer TeamApi::UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel, int teamType,
                                    const std::string& description, int badge) const {
  return Starting(kLog, "Error: ", [&] {
    return teamOps_.UpdateTeamAsync({Details(name, description, capacity, requiredLevel, teamType, badge)});
  });
}

TeamAnswer TeamApi::PromoteMemberAsync(const std::string& targetSocialId) const {
  return Starting(kLog, "Error: ", [&] { return teamOps_.PromoteMemberAsync(PromoteMemberRequest{targetSocialId}); });
}

TeamAnswer TeamApi::DemoteMemberAsync(const std::string& targetSocialId) const {
  return Starting(
      kLog, "Error demoting member: ", [&] { return teamOps_.DemoteMemberAsync(DemoteMemberRequest{targetSocialId}); });
}

TeamAnswer TeamApi::KickMemberAsync(const std::string& targetSocialId) const {
  return Starting(
      kLog, "Error kicking member: ", [&] { return teamOps_.KickMemberAsync(KickMemberRequest{targetSocialId}); });
}

Answer<JoinRequestsResponse> TeamApi::GetJoinRequestsAsync() const {
  return Starting(
      kLog, "Error getting join requests: ", [&] { return teamOps_.GetJoinRequestsAsync(JoinRequestsRequest()); });
}

Answer<PlayerJoinRequestsResponse> TeamApi::GetPlayerJoinRequestsAsync() const {
  return Starting(kLog, "Error getting player join requests: ", [&] {
    return teamOps_.GetPlayerJoinRequestsAsync(PlayerJoinRequestsRequest());
  });
}

Task<> TeamApi::AcceptJoinRequestAsync(const std::string& targetSocialId) const {
  return Starting(kLog, "Error accepting join request: ", [&] {
    return teamOps_.AcceptJoinRequestAsync(AcceptJoinRequest{targetSocialId});
  });
}

Task<> TeamApi::RejectJoinRequestAsync(const std::string& targetSocialId) const {
  return Starting(kLog, "Error rejecting join request: ", [&] {
    return teamOps_.RejectJoinRequestAsync(RejectJoinRequest{targetSocialId});
  });
}

Task<> TeamApi::IncrementStat(int incrementValue, const std::string& statId) const {
  return Starting(kLog, "Error incrementing objective: ", [&] {
    IncrementStatRequest request;
    request.IncrementValue = incrementValue;
    request.StatId = statId;
    return teamOps_.IncrementStat(request);
  });
}

Task<bool> TeamApi::IsServerHealthyAsync() const {
  try {
    co_return co_await teamOps_.IsServerHealthyAsync();
  } catch (...) {
    kLog.Failure("Error checking server health: ");
    co_return false;
  }
}

}  // namespace brawnik::social
