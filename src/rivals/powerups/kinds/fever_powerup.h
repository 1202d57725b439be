#pragma once

#include "rivals/powerups/powerup.h"

namespace brawnik {

// A one-shot boost that starts a fever of the entry's duration, which then runs its own course.
class FeverPowerup : public Powerup {
 public:
  void Init(PowerupEntry connected) override;
};

}  // namespace brawnik
