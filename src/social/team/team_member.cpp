/*
 * Builds members from the backend's answers, gives back a small profile of them, and sends
 * promotions and demotions by id.
 */
#include "social/team/team_member.h"

#include "social/core/failure_policy.h"
#include "social/team/team_service.h"

namespace brawnik::social {
namespace {

constexpr TaggedLog kLog{"TeamMember"};

}  // namespace

// The role is cast unchecked: 2 becomes COLEADER, while 9 stays 9 and counts neither as joined nor
// as leading. The initialisers must keep the order in which TeamMember declares its fields.
TeamMember TeamMember::FromServerModel(const TeamMemberResponse& serverModel) {
  return {.id = serverModel.SocialId,
          .name = serverModel.PlayerInfo.PlayerName,
          .score = serverModel.Score,
          .helps = serverModel.Helps,
          .role = static_cast<TeamMemberRole>(serverModel.Role),
          .badge = serverModel.PlayerInfo.Badge,
          .profilePicture = serverModel.PlayerInfo.ProfilePicture};
}

Player TeamMember::GetProfile() const {
  Player profile;
  profile.playerName = name;
  profile.socialId = id;
  profile.badge = badge;
  profile.profilePicture = profilePicture;
  // A fixed value: the status in the answer is not kept by FromServerModel.
  profile.status = 1;
  return profile;
}

Task<bool> TeamMember::PromoteMemberAsync() const {
  return Succeeds(TeamService::PromoteMemberAsync(id), kLog, "Failed to promote member: ");
}

Task<bool> TeamMember::DemoteMemberAsync() const {
  return Succeeds(TeamService::DemoteMemberAsync(id), kLog, "Failed to demote member: ");
}

}  // namespace brawnik::social
