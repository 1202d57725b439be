#pragma once

#include <string>

#include "platform/runtime/task.h"

namespace brawnik::social {

struct Player;
struct TeamMemberResponse;

// Any other number is kept as it was received.
enum class TeamMemberRole { REQUESTED, MEMBER, COLEADER, LEADER };

// A member of a team, or a player who has asked to become one, as of one answer.
struct TeamMember {
  std::string id;  // The player's social id.
  std::string name;
  int score = 0;
  int helps = 0;
  TeamMemberRole role = TeamMemberRole::REQUESTED;
  int badge = 0;
  std::string profilePicture;

  static TeamMember FromServerModel(const TeamMemberResponse& serverModel);

  bool HasJoined() const { return role == TeamMemberRole::MEMBER || Leads(); }
  bool Leads() const { return role == TeamMemberRole::COLEADER || role == TeamMemberRole::LEADER; }
  // What is known here; the backend is not asked.
  Player GetProfile() const;

  // Both answer false after a failure. `role` stays as it is: fetch the team again to see the new one.
  Task<bool> PromoteMemberAsync() const;
  Task<bool> DemoteMemberAsync() const;
};

}  // namespace brawnik::social
