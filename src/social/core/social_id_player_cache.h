#pragma once

#include <map>
#include <string>

#include "social/core/generic_response_ops.h"
#include "social/core/player.h"

namespace brawnik::social {

// Other players' profiles, each fetched once and then kept in memory.
class SocialIdPlayerCache : public GenericResponseOps, public Tracked {
 public:
  // A cached profile is handed over within the call.
  void GetPlayer(const std::string& socialId, Callback<Player> onResponse, ErrorCallback onFailed,
                 ErrorCallback onError);

  bool IsPlayerCached(const std::string& socialId, Player& player) const;
  void CachePlayer(const std::string& socialId, const Player& player);
  Routine GetPlayerWithSocialID(const std::string& socialId, ResponseCallback<Player> onResponse,
                                AnswerCallback onFailedResponse, ErrorCallback onError) const;

 private:
  std::map<std::string, Player> _cachedPlayers;
};

}  // namespace brawnik::social
