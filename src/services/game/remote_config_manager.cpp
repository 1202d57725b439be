/*
 * Copies the remote values into the fields, then acts on the one that calls for it, admin mode.
 * Each read passes the field's present value as the fallback, so a repeated GetRemotes keeps what
 * an earlier one read when a key has since gone.
 */
#include "services/game/remote_config_manager.h"

#include "services/sdk/remote_config.h"

namespace brawnik {

void RemoteConfigManager::OnCreate() {
  Instance = *this;
  GetRemotes();
}

void RemoteConfigManager::GetRemotes() {
  feverStartLevel = RemoteConfig::GetInt("fever_start_level", feverStartLevel);
  feverPerClick = RemoteConfig::GetFloat("fever_per_click", feverPerClick);
  feverDecreaseDelay = RemoteConfig::GetFloat("fever_decrease_delay", feverDecreaseDelay);
  feverThreshold = RemoteConfig::GetFloat("fever_threshold", feverThreshold);
  feverDelay = RemoteConfig::GetFloat("fever_delay", feverDelay);
  freeFeverTime = RemoteConfig::GetFloat("free_fever_time", freeFeverTime);
  rewardedFeverTime = RemoteConfig::GetInt("rewarded_fever_time", rewardedFeverTime);
  isAdminModeEnable = RemoteConfig::GetBool("admin_mode", isAdminModeEnable);
  minSecondsOfMuscleOfflineEarning =
      RemoteConfig::GetInt("offline_muscle_min_seconds", minSecondsOfMuscleOfflineEarning);
  isGiantRivalEnable = RemoteConfig::GetBool("giant_rivals_enable", isGiantRivalEnable);
  allGiantStats = RemoteConfig::Get("giant_rival_stats", allGiantStats);
  // Comes last, since it depends on the admin flag read above.
  ExecuteRemotes();
}

void RemoteConfigManager::ExecuteRemotes() {
  // Calling an empty std::function would throw, so an unset one is skipped.
  if (isAdminModeEnable && startDebugConsole) startDebugConsole();
}

}  // namespace brawnik
