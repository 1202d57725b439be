#pragma once

#include "social/core/generic_response_ops.h"
#include "social/core/player.h"

namespace brawnik::social {

// The requests about the local player's profile.
class SocialOps : public GenericResponseOps {
 public:
  // An error status reaches `onError` too, as the backend's message.
  Routine GetPlayer(ResponseCallback<Player> onResponse, ErrorCallback onError) const;
  Routine UpdatePlayer(const Player& player, ResponseCallback<Player> onResponseSuccess,
                       AnswerCallback onFailedResponse, ErrorCallback onError) const;

  // False also for a body such as "{}", which reads as a profile but names nobody.
  static bool HoldsPlayer(const std::optional<Player>& data);
};

}  // namespace brawnik::social
