/*
 * Shows one mini popup on a card that counts down, shrinks away and can be taken for a rewarded
 * ad. Show fills the card and restarts its time, OnFrame drains it, and CloseMiniPopup hides the
 * card when its tween ends, with closing set in between. A successful ad leads to Grant, which
 * marks the shared popup, saves through the manager and starts the powerup.
 */
#include "screens/mini_popups/mini_popup_ui.h"

#include "core/game/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/device/haptics.h"
#include "platform/runtime/callback.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/tint.h"
#include "screens/mini_popups/mini_popup_manager.h"
#include "services/game/sdk_manager.h"

namespace brawnik {

// Kept from the start, because closing shrinks the object to zero and the next pop-in needs the
// full size to grow to.
void MiniPopupUI::OnCreate() { DefaultScale = Object().LocalScale(); }

void MiniPopupUI::OnShown() {
  closing = false;
  tween::PopIn(Object(), DefaultScale);
}

void MiniPopupUI::Show(std::shared_ptr<MiniPopup> popup) {
  // The closing of the last card must not take this one with it.
  if (closing) Object().Hide();
  PopupCloseTimer = popup->PopupShowTime;
  PopupCloseTimerFill->fill = 1;
  PopupName->text = popup->PopupText;
  PopupTime->text = popup->PowerupTimer != 0 ? std::to_string(popup->PowerupTimer) + " SECONDS" : "Permanent";
  for (const Handle<ui::Image>& image : backgroundImages) Tint(*image, popup->PopupColor);
  PopupIconHolder->DestroyChildren();
  popup->PopupPowerup->GetVisual().Make(*PopupIconHolder);
  // The move comes last, since the lines above still read popup.
  ConnectedPopup = std::move(popup);
  Object().Show();
}

void MiniPopupUI::OnFrame() {
  // The card's time stands still while play is disturbed.
  if (!GameManager::IsPlayUndisturbed()) return;
  PopupCloseTimer -= Clock::FrameTime();
  // With 4 of 10 seconds left the bar stands at 0.4. Testing the timer first also avoids dividing
  // by a show time of zero and reading ConnectedPopup before the first Show.
  PopupCloseTimerFill->fill = PopupCloseTimer > 0 ? PopupCloseTimer / ConnectedPopup->PopupShowTime : 0;
  if (PopupCloseTimer <= 0 && !closing) CloseMiniPopup();
}

void MiniPopupUI::CloseMiniPopup() {
  closing = true;
  tween::Stop(Object());
  tween::ScaleTo(Object(), Vec3{0}, 0.5f).Eased(Ease::OutBack).Then([this] {
    closing = false;
    Object().Hide();
  });
}

void MiniPopupUI::OnGrab() {
  // The flag is set last, so a press refused by the first two tests does not leave it set and
  // block later presses.
  if (closing || !IsActive() || std::exchange(grabbing_, true)) return;
  // The ad pays for the card that was pressed, even if that runs out or is replaced meanwhile.
  const auto onResult = [this, popup = ConnectedPopup](AdResult result) {
    // Cleared on every result, so the card can be pressed again after a failed ad.
    grabbing_ = false;
    if (result == AdResult::Success) Grant(popup);
  };
  SDKManager::instance->RequestRewardedAd(ConnectedPopup->PopupID + "_MiniPopup", WhileAlive(*this, onResult),
                                          RewardedAdCategory::Other);
}

void MiniPopupUI::Grant(const std::shared_ptr<MiniPopup>& popup) {
  const auto entry = std::make_shared<PowerupClass>(PowerupClass{.powerup = popup->PopupPowerup,
                                                                 .PowerupColor = popup->PopupColor,
                                                                 .VisualIcon = popup->PopupPowerup->GetVisual(),
                                                                 .powerupName = popup->PopupText,
                                                                 .timer = popup->PowerupTimer});
  popup->Grabbed = true;
  popup->GrabbedTimes = Saturate<int>(popup->GrabbedTimes + 1.0);
  MiniPopupManager::Instance->SaveData();
  Haptics::Play(HapticPreset::Success);
  PowerupManager::instance->ActivatePowerup(entry);
  // If another card has taken the place of the paid one, that card keeps its own countdown.
  if (IsShowing(popup)) CloseMiniPopup();
}

}  // namespace brawnik
