#pragma once

#include <string>

#include "social/team/team_ops.h"

namespace brawnik::social {

// Builds the body of each team request and hands it to TeamOps. A failure before the request is under way is logged
// and thrown; the request's own failure arrives through its task.
class TeamApi {
 public:
  static TeamApi& Instance();

  // An empty term asks for suggestions.
  Answer<TeamsListResponse> ListTeamsAsync(const std::string& searchTerm) const;
  Answer<Player> GetPlayerAsync() const;
  TeamAnswer GetTeamAsync(const std::string& teamId) const;

  TeamAnswer CreateTeamAsync(const std::string& name, const std::string& description, int capacity, int requiredLevel,
                             int teamType, int badge) const;
  TeamAnswer JoinTeamAsync(const std::string& teamId) const;
  TeamAnswer LeaveTeamAsync() const;
  TeamAnswer UpdateTeamAsync(const std::string& name, int capacity, int requiredLevel, int teamType,
                             const std::string& description, int badge) const;
  TeamAnswer PromoteMemberAsync(const std::string& targetSocialId) const;
  TeamAnswer DemoteMemberAsync(const std::string& targetSocialId) const;
  TeamAnswer KickMemberAsync(const std::string& targetSocialId) const;

  Answer<JoinRequestsResponse> GetJoinRequestsAsync() const;
  Answer<PlayerJoinRequestsResponse> GetPlayerJoinRequestsAsync() const;
  Task<> AcceptJoinRequestAsync(const std::string& targetSocialId) const;
  Task<> RejectJoinRequestAsync(const std::string& targetSocialId) const;
  Task<> IncrementStat(int incrementValue, const std::string& statId) const;

  // Answers false instead of throwing.
  Task<bool> IsServerHealthyAsync() const;

 private:
  TeamOps _teamOps;
};

}  // namespace brawnik::social
