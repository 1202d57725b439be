/*
 * Shows one entry as a side button and turns a press into a boost. Run lets a press through once,
 * ShowRewarded takes the free or the ad route, and both report through Status, whose handler
 * activates the boost or unlocks the button. Hiding the button starts the wait after which the
 * manager shows it again.
 */
#include "rivals/powerups/powerup_button.h"

#include "platform/animation/tween.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/log.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/tint.h"
#include "services/game/sdk_manager.h"

namespace brawnik {

// Remembered once: a button that is shown again in mid-growth would otherwise stay that small.
void PowerupButton::OnCreate() {
  restingScale_ = Object().LocalScale();
  visualScale_ = PowerupVisual->LocalScale();
}

void PowerupButton::OnFirstFrame() {
  // Status goes to this button's own handler as well as to outside listeners, so free uses and ads
  // share one path.
  Status.Connect(*this, [this](bool granted) { RewardedCallback(granted); });
}

void PowerupButton::OnShown() {
  // The frame update needs an entry, so a button without one hides at once; OnHidden then
  // schedules no return for it.
  if (!ConnectedPowerup) return Object().Hide();
  tween::PopIn(*PowerupVisual, visualScale_);
  tween::PopIn(Object(), restingScale_);
  Dress(*ConnectedPowerup);
  const Handle<Powerup>& working = ConnectedPowerup->workingPowerup;
  // If the boost is still running when the button comes back, hiding it again starts another wait.
  if (working && working->Timer > 0) Object().Hide();
}

void PowerupButton::Dress(const PowerupClass& entry) {
  if (PowerupContent) PowerupContent->text = entry.description;
  if (TimerText) TimerText->text = std::to_string(entry.timer) + " SEC";
  PowerupName->text = entry.powerupName;
  // An entry without an icon keeps whatever visual the button already has.
  if (entry.VisualIcon) {
    PowerupVisual->DestroyChildren();
    entry.VisualIcon.Make(*PowerupVisual);
  }
  if (background) Tint(*background, entry.PowerupColor);
}

void PowerupButton::OnFrame() {
  const bool free = ConnectedPowerup->freeUsedAmount > 0;
  button->interactable = free || SDKManager::instance->IsRewardedAvaible;
  Free->SetShown(free);
  WithAd->SetShown(!free);
  ADSLoading->SetShown(!button->interactable);
}

void PowerupButton::OnHidden() {
  // A granted press leaves the button locked, so the lock is lifted here, ready for its next
  // showing.
  canInteract = true;
  if (PowerupManager* const manager = PowerupManager::instance.Get(); manager && ConnectedPowerup) {
    manager->Start(manager->ReactiveButton(this, static_cast<float>(ConnectedPowerup->timer)));
  }
}

void PowerupButton::Run() {
  if (canInteract && IsActive()) ShowRewarded();
}

void PowerupButton::ShowRewarded() {
  // Locked before the request, so a second tap cannot ask for another ad; RewardedCallback unlocks
  // it if this one fails.
  canInteract = false;
  if (ConnectedPowerup->freeUsedAmount > 0) return Status(true);
  const auto onResult = [this](AdResult result) { Status(result == AdResult::Success); };
  SDKManager::instance->RequestRewardedAd(ConnectedPowerup->powerupName + "_SideButton", WhileAlive(*this, onResult),
                                          RewardedAdCategory::Booster);
}

void PowerupButton::RewardedCallback(bool granted) {
  if (!granted) {
    Log::Info("Rewarded failled");
    canInteract = true;
    return;
  }
  Log::Info("Rewarded succed");
  ActivePowerup = PowerupManager::instance->ActivatePowerup(ConnectedPowerup);
  // ActivatePowerup has already hidden the button if the manager lists it, so closeOnUse matters
  // for a button that is not in that list.
  if (closeOnUse) Object().Hide();
}

}  // namespace brawnik
