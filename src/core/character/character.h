#pragma once

#include <string>

#include "platform/runtime/handle.h"
#include "platform/storage/json.h"

namespace brawnik {

class CharacterController;

struct PlayerInfo {
  std::string playerName;
  int characterGender = 0;  // 0 is the boy, anything else the girl

  void MapJson(JsonMapper& json) {
    json("playerName", playerName);
    json("characterGender", characterGender);
  }
};

// A lifter's profile, and the lifter in the scene.
struct Character {
  PlayerInfo playerInfo;
  Handle<CharacterController> characterController;
};

}  // namespace brawnik
