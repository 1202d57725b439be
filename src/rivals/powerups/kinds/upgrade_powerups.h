#pragma once

#include "rivals/powerups/powerup.h"

namespace brawnik {

class CharacterUpgrade;

// A one-shot boost that raises one of the player's upgrades for good, as far as its top level allows.
class UpgradePowerup : public Powerup {
 public:
  int IncreaseAmount = 1;

  bool Condution() const override;
  void Init(PowerupEntry connected) override;

 private:
  virtual CharacterUpgrade& Raised() const = 0;
};

class IncreaseLiftSpeedPowerup : public UpgradePowerup {
  CharacterUpgrade& Raised() const override;
};

class IncreaseMuscleEarn : public UpgradePowerup {
  CharacterUpgrade& Raised() const override;
};

}  // namespace brawnik
