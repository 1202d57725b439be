#pragma once

#include <string>

namespace brawnik {
class JsonMapper;
}

namespace brawnik::social {

struct Player;

// One row of a leaderboard, or of a tournament's board.
struct BoardPlayer {
  std::string playerName;
  std::string country;
  std::string socialId;
  std::string profilePicture;
  int status = 0;
  int badge = 0;
  int score = 0;
  int serverId = 0;

  // Both copy everything but the score.
  void FillBaseData(const Player& player);
  void FillBaseData(const BoardPlayer& other);
  BoardPlayer Clone() const { return *this; }
  // Stops at the ends of the 32-bit range.
  void AddScore(int amount);

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
