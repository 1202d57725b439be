#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rivals/powerups/powerup_class.h"

namespace brawnik {

// Starts one entry's boost for a rewarded ad, or for nothing while the entry has free uses. Set the entry before
// showing it. Whatever hides it, the PowerupManager shows it again after the boost's duration and a wait.
class PowerupButton : public Component {
 public:
  PowerupEntry ConnectedPowerup;
  Handle<ui::Button> button;
  Handle<SceneObject> PowerupVisual;
  Handle<ui::Text> PowerupContent, TimerText;  // both may be left out
  Handle<ui::Text> PowerupName;
  Handle<SceneObject> Free, WithAd, ADSLoading;
  Handle<ui::Image> background;  // may be left out
  bool canInteract = true;
  Signal<bool> Status;  // whether a press was granted
  bool closeOnUse = true;
  Handle<Powerup> ActivePowerup;

  void Run();
  void ShowRewarded();
  void RewardedCallback(bool granted);

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnHidden() override;
  void Dress(const PowerupClass& entry);

  Vec3 restingScale_{1}, visualScale_{1};
};

}  // namespace brawnik
