#pragma once

#include <string>

namespace brawnik {
class JsonMapper;
}

namespace brawnik::social {

// What the backend tells of a player to other players.
struct PlayerInfo {
  std::string PlayerName;
  std::string ProfilePicture;
  int Status = 0;
  int Badge = 0;
  std::string Country;
  std::string Level;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
