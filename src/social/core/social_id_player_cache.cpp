/*
 * Answers a request for another player's profile from a map, or fetches it and fills the map. Only
 * an answer that names a player is stored, so after a failure the next call asks again. Calls for
 * the same id made before the first answer arrives each send a request.
 */
#include "social/core/social_id_player_cache.h"

#include "services/sdk/tolvane_log.h"
#include "social/core/player_requests.h"
#include "social/core/social_ops.h"

namespace brawnik::social {

void SocialIdPlayerCache::GetPlayer(const std::string& socialId, Callback<Player> onResponse, ErrorCallback onFailed,
                                    ErrorCallback onError) {
  if (Player player; IsPlayerCached(socialId, player)) return CallIfSet(onResponse, player);

  // Holds a copy of `onError`, since it may run long after the call has returned.
  const auto fail = [onError](const std::string& error) {
    TolvaneLog::LogError("Social", error);
    CallIfSet(onError, error);
  };
  // The backend's address for it would name no player at all.
  if (socialId.empty()) return fail("The social id is empty");
  // This handler uses the cache itself, hence WhileAlive around it below; `fail` does not touch
  // the object and goes without.
  const auto keep = [=, this](const GenericResponse<Player>& response) {
    if (!SocialOps::HoldsPlayer(response.data)) return fail(kNoResponse);
    CachePlayer(socialId, *response.data);
    CallIfSet(onResponse, *response.data);
  };
  Start(GetPlayerWithSocialID(socialId, WhileAlive(*this, keep), ReportingMessage(onFailed), fail));
}

// On a miss `player` is left as it was.
bool SocialIdPlayerCache::IsPlayerCached(const std::string& socialId, Player& player) const {
  const auto cached = _cachedPlayers.find(socialId);
  if (cached == _cachedPlayers.end()) return false;
  player = cached->second;
  return true;
}

// Replaces an earlier entry for the id. The key is the id that was asked for, not the one inside
// the profile.
void SocialIdPlayerCache::CachePlayer(const std::string& socialId, const Player& player) {
  _cachedPlayers[socialId] = player;
}

Routine SocialIdPlayerCache::GetPlayerWithSocialID(const std::string& socialId, ResponseCallback<Player> onResponse,
                                                   AnswerCallback onFailedResponse, ErrorCallback onError) const {
  // Post takes the error callback before the answer callback, the reverse of this method's own
  // order.
  return Post<Player>(WithPlaceholder(Endpoints().GetPlayerWithSocialIDEp, "{socialId}", socialId), PlayerRequest{},
                      onResponse, onError, onFailedResponse);
}

}  // namespace brawnik::social
