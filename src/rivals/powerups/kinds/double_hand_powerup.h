#pragma once

#include "rivals/powerups/powerup.h"

namespace brawnik {

// The player lifts with both hands.
class DoubleHandPowerup : public Powerup {
 public:
  void Init(PowerupEntry connected) override;

 private:
  void Finished() override;
};

}  // namespace brawnik
