#pragma once

#include <string>

#include "social/core/player.h"
#include "social/core/social_base_data.h"

namespace brawnik::social {

struct PlayerRequest : SocialBaseData {};

// The part of a profile that its player may change.
struct PlayerUpdateRequest : SocialBaseData {
  explicit PlayerUpdateRequest(const Player& player);

  std::string playerName;
  std::string profilePicture;
  std::string content;
  int status;
  int badge;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
