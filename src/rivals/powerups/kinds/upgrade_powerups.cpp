/*
 * Raises the upgrade that the subclass names, saves it and ends at once, with nothing to undo.
 */
#include "rivals/powerups/kinds/upgrade_powerups.h"

#include "core/character/character_controller.h"

namespace brawnik {

// At level 49 of 50 an IncreaseAmount of 1 still fits; at 50 it does not.
bool UpgradePowerup::Condution() const { return IncreaseAmount <= Raised().MaxLevel - Raised().UpgradeLevel; }

void UpgradePowerup::Init(PowerupEntry connected) {
  Powerup::Init(std::move(connected));
  Raised().Raise(IncreaseAmount);
  Player().SaveUpgrades();
  End();
}

CharacterUpgrade& IncreaseLiftSpeedPowerup::Raised() const { return *Player().LiftUpgrade; }

CharacterUpgrade& IncreaseMuscleEarn::Raised() const { return *Player().EarningUpgrade; }

}  // namespace brawnik
