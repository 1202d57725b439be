#pragma once

#include <string>
#include <vector>

#include "platform/runtime/handle.h"

namespace brawnik {

class CharacterController;
class JsonMapper;

// One opponent, and how the last battle against it went.
struct VersusMatchEnemyStat {
  enum class Difficulty { Easy, Medium, Hard };

  int matchID = 0;
  Difficulty difficulty = Difficulty::Easy;
  std::string HoldingObject;
  bool winByPlayer = false;
  bool played = false;  // since it was made, or since its last rematch
  Handle<CharacterController> InstancedCharacter;

  void MapJson(JsonMapper& json);
};

// Every opponent so far, oldest first.
struct PastEnemtStats {
  // Hard after a run of that many wins, and then until it is beaten; medium after two easy ones, and then on.
  VersusMatchEnemyStat::Difficulty NextDifficulty(int winsBeforeHard) const;
  void MapJson(JsonMapper& json);

  std::vector<VersusMatchEnemyStat> PastEnemyStats;
};

}  // namespace brawnik
