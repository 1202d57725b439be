// The bodies of the team requests. Each carries the common block besides its own members.
#pragma once

#include <cstdint>
#include <string>

#include "social/core/social_base_data.h"

namespace brawnik::social {

struct SuggestTeamsRequest : SocialBaseData {
  std::int64_t Level = 0;

  void MapJson(JsonMapper& json);
};

struct SearchTeamsRequest : SocialBaseData {
  std::string SearchTerm;

  void MapJson(JsonMapper& json);
};

// The constructor leaves no way to build this request without giving an id, though an empty one is
// accepted. Being explicit, it also keeps a plain string from turning into a request unnoticed.
struct TeamIdRequest : SocialBaseData {
  explicit TeamIdRequest(std::string teamId) : TeamId(std::move(teamId)) {}

  std::string TeamId;

  void MapJson(JsonMapper& json);
};

// Creating and updating send the same members, each in its own order.
struct TeamDetailsRequest : SocialBaseData {
  int Badge = 0;
  // Starts at 0, unlike Team::capacity with its 50, so whoever fills the request has to set it.
  int Capacity = 0;
  std::string Name;
  int RequiredLevel = 0;
  // The number of a social::TeamType: 0 for OPEN, 1 for CLOSED.
  int TeamType = 0;
  std::string Description;
};

// Adds only the mapping. MapJson is not virtual, so the same object passed as a TeamDetailsRequest
// would no longer map these six members.
struct CreateTeamRequest : TeamDetailsRequest {
  void MapJson(JsonMapper& json);
};

struct UpdateTeamRequest : TeamDetailsRequest {
  void MapJson(JsonMapper& json);
};

struct TargetPlayerRequest : SocialBaseData {
  explicit TargetPlayerRequest(std::string targetSocialId) : TargetSocialId(std::move(targetSocialId)) {}

  // The same id that TeamMember::id holds.
  std::string TargetSocialId;

  void MapJson(JsonMapper& json);
};

struct IncrementStatRequest : SocialBaseData {
  int IncrementValue = 0;
  std::string StatId;

  void MapJson(JsonMapper& json);
};

using GetTeamRequest = TeamIdRequest;
using JoinTeamRequest = TeamIdRequest;
using PromoteMemberRequest = TargetPlayerRequest;
using DemoteMemberRequest = TargetPlayerRequest;
using KickMemberRequest = TargetPlayerRequest;
using AcceptJoinRequest = TargetPlayerRequest;
using RejectJoinRequest = TargetPlayerRequest;
using LeaveTeamRequest = SocialBaseData;
using JoinRequestsRequest = SocialBaseData;
using PlayerJoinRequestsRequest = SocialBaseData;

}  // namespace brawnik::social
