/*
 * Posts the fetch and the update of the local profile, and judges whether an answer really holds
 * one.
 */
#include "social/core/social_ops.h"

#include "services/sdk/remote_config.h"
#include "social/core/player_requests.h"

namespace brawnik::social {

// Only the fetch passes a time-out, 5 unless the remote configuration sets another, which bounds
// the wait at start-up.
Routine SocialOps::GetPlayer(ResponseCallback<Player> onResponse, ErrorCallback onError) const {
  return Post<Player>(Endpoints().PlayerEp, PlayerRequest{}, onResponse, onError, ReportingMessage(onError),
                      RemoteConfig::GetInt("social_player_timeout", 5));
}

Routine SocialOps::UpdatePlayer(const Player& player, ResponseCallback<Player> onResponseSuccess,
                                AnswerCallback onFailedResponse, ErrorCallback onError) const {
  return Post<Player>(Endpoints().PlayerUp, PlayerUpdateRequest{player}, onResponseSuccess, onError, onFailedResponse);
}

// Either a social id or a name is enough; a profile with both empty counts as none.
bool SocialOps::HoldsPlayer(const std::optional<Player>& data) {
  return data && !(data->socialId.empty() && data->playerName.empty());
}

}  // namespace brawnik::social
