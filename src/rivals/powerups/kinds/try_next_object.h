#pragma once

#include "rivals/powerups/powerup.h"

namespace brawnik {

class Unlockable;

// Lends the player a lift object further up the list, or the last one when the list is too short for that.
class TryNextObject : public Powerup {
 public:
  int NextAmount = 5;

  // The visual's first child shows the object, and its first text the object's gain.
  Template<> GetVisual() const override;
  bool Condution() const override;
  void Init(PowerupEntry connected) override;

 private:
  void InheritUpdate() override;
  void Finished() override;
  Unlockable& ObjectOnOffer() const;

  Handle<Unlockable> nextObject;
};

}  // namespace brawnik
