#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/task.h"
#include "social/team/team_member.h"
#include "social/team/team_stat.h"

namespace brawnik::social {

// Any other number is kept as it was received.
enum class TeamType { OPEN, CLOSED };

// A team as of one answer of the backend; one without an id stands for no team. The host owns it, and may drop it
// while an operation is under way. A failed operation is logged, changes nothing and answers false or an empty list.
//
// Only JoinAsync names this team. The others act on whichever team the backend has the local player in.
struct Team : Tracked {
  static constexpr int kDefaultCapacity = 50;

  std::string id;
  std::string name;
  int stars = 0;
  int capacity = kDefaultCapacity;
  int size = 0;
  std::string description;
  int teamScore = 0;  // The backend reports none.
  int requiredLevel = 0;
  int weeklyHelps = 0;
  TeamType type = TeamType::OPEN;
  int badgeId = 0;
  std::vector<TeamMember> members;  // Those who have only asked to join are among them.
  int count = 0;                    // Members online.
  std::string country;
  std::optional<social::TeamStat> TeamStat;

  // Only those who have joined.
  std::vector<TeamMember> GetTeamMembers() const;
  // Whether the local player has.
  bool IsMember() const;

  // These three refresh this object from their answer, all but id, count, country and TeamStat.
  Task<bool> JoinAsync();
  Task<bool> UpdateTeamInfoAsync(const std::string& name, int capacity, int requiredLevel, TeamType teamType,
                                 const std::string& description, int badgeId);
  Task<bool> KickMemberAsync(const TeamMember& member);

  Task<bool> LeaveAsync() const;
  Task<std::vector<TeamMember>> GetJoinRequestsAsync() const;
  Task<bool> AcceptJoinRequestAsync(const std::string& requestingSocialId) const;
  Task<bool> RejectJoinRequestAsync(const std::string& requestingSocialId) const;
  Task<bool> IncrementStatAsync(int incrementValue, const std::string& statId) const;
};

}  // namespace brawnik::social
