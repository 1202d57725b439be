#include "rivals/powerups/powerup_offer.h"

#include "platform/runtime/callback.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/tint.h"
#include "screens/hub/ui_manager.h"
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

  powerup->popupShowed = true;
  PowerupManager::instance->SavePowerups();
  After(ShowPowerupOfferDelay, [this] { Show(); });
}

void PowerupOffer::OnShown() {
  Open(RemoteConfig::Get("PowerupOfferButtonText", "ACCEPT"));
  ShowPowerupOfferDelay = RemoteConfig::GetInt("ShowPowerupOfferDelay", 10);
}

void PowerupOffer::NoThanks() {
  PowerupManager::instance->SavePowerups();
  OfferPopup::NoThanks();
}

void PowerupOffer::GrabOffer() {
  if (!BeginGrab()) return;
  const auto onResult = [this](AdResult result) {
    if (result != AdResult::Success) return EndGrab();
    PowerupManager::instance->ActivatePowerup(powerup);
    Object().Hide();
  };
  SDKManager::instance->RequestRewardedAd(powerup->powerupName + "_OfferPopup", WhileAlive(*this, onResult),
                                          RewardedAdCategory::Booster);
}

}  // namespace brawnik
