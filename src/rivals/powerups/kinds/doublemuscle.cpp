/*
 * Holds the muscle multiplier at 2 until the last boost of this kind ends, then gives it back to
 * the Earning upgrade.
 */
#include "rivals/powerups/kinds/doublemuscle.h"

#include "core/character/character_controller.h"
#include "services/sdk/live_ops_offer_manager.h"

namespace brawnik {

constexpr float kDoubled = 2;

void Doublemuscle::Init(PowerupEntry connected) {
  Powerup::Init(std::move(connected));
  Player().MuscleMultiplier = kDoubled;
  // An Earning level bought meanwhile sets the multiplier too, which would cut the boost short.
  Player().EarningUpgrade->OnUpgrade.Connect(*this, [] { Player().MuscleMultiplier = kDoubled; });
}

void Doublemuscle::InheritUpdate() {
  // A weight of 100 gives scale 0.7 and one of -20 gives 1.3. This runs only while the boost is
  // paused.
  particleField->SetLocalScale(0.7f + (Player().BodyShapeWeight - 100) / -120 * 0.6f);
}

void Doublemuscle::Finished() {
  Player().EarningUpgrade->OnUpgrade.Disconnect(*this);
  // The current level's value is read here, so levels bought during the boost count.
  if (!StillRunning<Doublemuscle>()) Player().MuscleMultiplier = Player().EarningUpgrade->Value();
  Powerup::Finished();
  LiveOpsOfferManager::GetInstance().RequestOffer("double_muscle_finished");
}

}  // namespace brawnik
