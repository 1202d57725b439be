/*
 * Defines one entry of the honor wall and its JSON keys; the wall's answer is the list itself,
 * with no object around it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/json.h"

namespace brawnik::social {

// An honor, with the player who unlocked it.
struct Honor {
  int id = 0;
  std::string name;
  std::string description;
  std::string social_id;
  std::string player_name;
  std::int64_t unlocked_at = 0;

  // The keys are the backend's names, so a field can be renamed here only if its key stays.
  void MapJson(JsonMapper& json) {
    json("id", id);
    json("name", name);
    json("description", description);
    json("social_id", social_id);
    json("player_name", player_name);
    json("unlocked_at", unlocked_at);
  }
};

using HonorWallResponse = std::vector<Honor>;

}  // namespace brawnik::social
