#pragma once

#include <memory>
#include <string>

#include "platform/runtime/callback.h"
#include "social/core/player.h"
#include "social/core/social_config.h"

namespace brawnik::social {

class SocialInternal;

// The entry to the social client: a service. The SDK core must exist before any request is made, since requests run on
// it. `onFailed` hears the backend's message when it refuses, and `onError` every other failure.
class Social {
 public:
  static Social& Instance();

  Social();
  ~Social();

  // Fetches the player's profile, and reports through the two callbacks below. Without a connection, the profile of
  // an earlier start serves.
  void Init(const social::SocialConfig& socialConfig);
  const social::SocialConfig& SocialConfig() const;

  // A copy of the local player's stored profile.
  Player GetPlayer();
  // Another player's profile.
  void GetPlayer(const std::string& socialId, Callback<Player> response, ErrorCallback onFailed, ErrorCallback onError);
  // Sends the name, picture, content, status and badge. The stored profile becomes the backend's answer.
  void UpdatePlayer(const Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed, ErrorCallback onError);

  Callback<> OnInitializeCallback;
  ErrorCallback OnInitializeFailedCallback;

 private:
  void HandleStarted();

  std::unique_ptr<SocialInternal> _socialInternal;
};

}  // namespace brawnik::social
