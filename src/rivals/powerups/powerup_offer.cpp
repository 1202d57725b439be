/*
 * Fills the offer popup for one boost, shows it after a delay, and turns a successful rewarded ad
 * into the running boost. ShowPowerupOffer claims the popup slot and launches ShowWhenDue, which
 * shows the popup once play is idle and the slot is still its own. From there the player either
 * declines or goes through GrabOffer.
 */
#include "rivals/powerups/powerup_offer.h"

#include "core/game/game_manager.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvases.h"
#include "platform/ui/widget.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/tint.h"
#include "screens/hub/ui_manager.h"
#include "services/game/remote_wait.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

void PowerupOffer::ShowPowerupOffer(PowerupEntry entry) {
  powerup = std::move(entry);
  UIManager::instance->SetShowingPopup(&Object());

  Tint(*Background, powerup->PowerupColor);
  Tint(*Header, ShadeOf(powerup->PowerupColor));
  OutlineGlow->outline.color = powerup->PowerupColor;
  PowerupName->text = powerup->powerupName + " OFFER";
  Description->text = powerup->description;
  Timer->text = std::to_string(powerup->timer) + "SEC";
  VisualHolder->DestroyChildren();
  powerup->Visual.Make(*VisualHolder);

  // Counts as offered from here, before the popup is visible, and is stored at once, so
  // DueFirstOffer passes over this entry from now on.
  powerup->popupShowed = true;
  PowerupManager::instance->SavePowerups();
  ShowWhenDue().Launch(*this);
}

// A battle or paint mode may have begun meanwhile, or a gift may have borrowed the slot.
// Its pictures are drawn shortly before, not at once, so that they do not take memory for the whole wait.
Routine PowerupOffer::ShowWhenDue() {
  constexpr double kPreparedSeconds = 1;
  // A delay of 10 splits into 9 seconds, the drawing, and 1 more; a delay of 0 makes both waits 0.
  co_await Seconds(std::max(ShowPowerupOfferDelay - kPreparedSeconds, 0.0));
  Service<ui::Canvases>().PrepareAhead(*Object().Get<ui::Widget>());
  co_await Seconds(std::min<double>(ShowPowerupOfferDelay, kPreparedSeconds));
  co_await Until([this] { return GameManager::instance->inIdle && UIManager::instance->ShowingPopup() == &Object(); });
  Show();
}

void PowerupOffer::OnShown() {
  Open(RemoteConfig::Get("PowerupOfferButtonText", "ACCEPT"));
  ShowPowerupOfferDelay = remote_wait::GetInt("ShowPowerupOfferDelay", 10);
}

void PowerupOffer::NoThanks() {
  PowerupManager::instance->SavePowerups();
  OfferPopup::NoThanks();
}

void PowerupOffer::GrabOffer() {
  if (!BeginGrab()) return;
  // A result other than success only ends the grab. Success also hides the popup, which lets the
  // manager's Offer routine finish. The result comes after this call has returned, and the lambda
  // holds a bare this, hence the WhileAlive wrapper below.
  const auto onResult = [this](AdResult result) {
    if (result != AdResult::Success) return EndGrab();
    PowerupManager::instance->ActivatePowerup(powerup);
    Object().Hide();
  };
  SDKManager::instance->RequestRewardedAd(powerup->powerupName + "_OfferPopup", WhileAlive(*this, onResult),
                                          RewardedAdCategory::Booster);
}

}  // namespace brawnik
