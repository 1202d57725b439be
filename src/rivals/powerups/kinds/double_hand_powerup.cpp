/*
 * Claims the second hand on starting and releases it on ending, one release for each claim, before
 * the base class removes the boost.
 */
#include "rivals/powerups/kinds/double_hand_powerup.h"

#include "core/character/character_controller.h"
#include "services/sdk/live_ops_offer_manager.h"

namespace brawnik {

void DoubleHandPowerup::Init(PowerupEntry connected) {
  Powerup::Init(std::move(connected));
  Player().ClaimSecondHand();
}

void DoubleHandPowerup::Finished() {
  Player().ReleaseSecondHand();
  Powerup::Finished();
  LiveOpsOfferManager::GetInstance().RequestOffer("double_arm_finished");
}

}  // namespace brawnik
