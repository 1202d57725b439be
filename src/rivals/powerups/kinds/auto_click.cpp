/*
 * Raises the player's extra tap for the boost's duration, while the finger animation calls Click
 * for each tap.
 */
#include "rivals/powerups/kinds/auto_click.h"

#include "core/character/character_controller.h"
#include "platform/animation/timeline.h"
#include "services/sdk/live_ops_offer_manager.h"

namespace brawnik {

void AutoClick::Init(PowerupEntry connected) {
  Powerup::Init(std::move(connected));
  // Added, not set, so overlapping copies stack and each takes back only its own share.
  Player().ExtraTap += static_cast<float>(ClickAmount);
  anim->Play();
}

void AutoClick::Click() { Player().Click(false); }

void AutoClick::Finished() {
  anim->Stop();
  Player().ExtraTap -= static_cast<float>(ClickAmount);
  Powerup::Finished();
  LiveOpsOfferManager::GetInstance().RequestOffer("auto_click_finished");
}

}  // namespace brawnik
