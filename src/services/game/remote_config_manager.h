#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brawnik {

// The game's remotely tuned settings, read once at creation. It has to be created before the game manager.
// A key that the remote configuration lacks leaves its field as it is.
class RemoteConfigManager : public Component {
 public:
  static inline Handle<RemoteConfigManager> Instance;

  void GetRemotes();
  void ExecuteRemotes();

  int feverStartLevel = 3;
  float feverPerClick = 5;
  float feverDecreaseDelay = 2;
  float feverThreshold = 1;
  float feverDelay = 45;
  float freeFeverTime = 15;
  int rewardedFeverTime = 30;
  bool isAdminModeEnable = false;
  int minSecondsOfMuscleOfflineEarning = 60;
  bool isGiantRivalEnable = true;
  std::string allGiantStats;

  // Set by the scene; called in admin mode.
  std::function<void()> startDebugConsole;

 private:
  void OnCreate() override;
};

}  // namespace brawnik
