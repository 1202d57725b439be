#pragma once

#include "core/game/game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rivals/offers/rewarded_button.h"

namespace brawnik {

// The screen that greets a player after an absence with a share of the best muscle, or three times that for an ad.
// How long the absence was decides only whether it is shown.
class OfflineMuscleUI : public Component {
 public:
  Handle<ui::Text> muscleText, multipliedMuscleText;
  Handle<ui::Button> CollectButton;
  Handle<RewardedButton> rewardedButton;

  void ShowOfflineMuscleUI(const GameManager::OfflineEarn& offlineEarn);
  void Collect();
  void Grab2X();
  void Close();

 private:
  void SetOpenToChoice(bool open);
  void ShowButtons(bool shown);
  void Pay();

  float claimMuscle = 0, multipliedMuscle = 0;
  bool openToChoice_ = false;
};

}  // namespace brawnik
