#pragma once

#include "rivals/powerups/powerup.h"

namespace brawnik {

// Sets the player's muscle multiplier to 2, in place of the Earning upgrade's value.
class Doublemuscle : public Powerup {
 public:
  Handle<SceneObject> particleField;

  void Init(PowerupEntry connected) override;

 private:
  void InheritUpdate() override;
  void Finished() override;
};

}  // namespace brawnik
