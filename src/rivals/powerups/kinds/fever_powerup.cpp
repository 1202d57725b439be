/*
 * Passes the entry's seconds on to the player's fever; the base Init has to run first because it
 * fills Timer.
 */
#include "rivals/powerups/kinds/fever_powerup.h"

#include "core/character/character_controller.h"

namespace brawnik {

void FeverPowerup::Init(PowerupEntry connected) {
  Powerup::Init(std::move(connected));
  Player().StartFever(Timer);
  End();
}

}  // namespace brawnik
