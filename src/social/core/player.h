#pragma once

#include <optional>
#include <string>

#include "social/team/team_response.h"

namespace brawnik::social {

// A social profile, in the same form on the wire and in the store.
struct Player {
  std::string playerName;
  std::string country;
  std::string socialId;
  std::string profilePicture;
  std::string content;
  int status = 0;
  int badge = 0;
  int serverId = 0;
  std::optional<TeamResponse> team;

  void FillBaseData(const Player& other) { *this = other; }
  Player Clone() const { return *this; }
  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
