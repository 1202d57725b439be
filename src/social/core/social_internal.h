#pragma once

#include <optional>

#include "social/core/latest_answer.h"
#include "social/core/player.h"
#include "social/core/social_config.h"
#include "social/core/social_data_store.h"
#include "social/core/social_id_player_cache.h"
#include "social/core/social_ops.h"

namespace brawnik::social {

// The start-up and the local player's profile, behind the Social facade.
class SocialInternal : public SocialDataStore, public Tracked {
 public:
  static constexpr const char* PlayerDataStoreKey = "PlayerDataStoreKey";

  // When the fetch fails, a stored profile with a social id still makes a successful start. The client then does not
  // count as initialised, so a later Init fetches again.
  void Init(const social::SocialConfig& socialConfig, Callback<> onSuccess, ErrorCallback onError);
  void InitPlayer(Callback<> onResponse, ErrorCallback onError);
  bool IsInitialized() const { return _isInitialized; }
  const social::SocialConfig& SocialConfig() const { return socialConfig_; }

  // Loaded on first use; empty when none is stored.
  const social::Player& Player();
  void SetPlayer(const social::Player& player);

  social::Player GetPlayer() { return Player().Clone(); }
  const social::Player& GetPlayerAsync() { return Player(); }
  void GetPlayer(const std::string& socialId, Callback<social::Player> response, ErrorCallback onFailed,
                 ErrorCallback onError);
  void UpdatePlayer(const social::Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed,
                    ErrorCallback onError);

 private:
  social::SocialConfig socialConfig_;
  SocialOps _socialOps;
  SocialIdPlayerCache _socialIdPlayerCache;
  bool _isInitialized = false;
  bool _isPlayerLoaded = false;
  social::Player _player;
  // Of the fetches and the updates, so that a late answer does not set the profile back.
  LatestAnswer profileAnswer_;
};

}  // namespace brawnik::social
