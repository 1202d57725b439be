#pragma once

#include "platform/scene/solid_disc.h"

namespace brawnik {

// A disc that stays over the player's head on the screen, so that the head lifts the ribbon as it grows through it.
// Its object's parent is neither moved nor scaled.
class HeadObstacle : public Component {
 public:
  explicit HeadObstacle(float ribbonHeight) : ribbonHeight_(ribbonHeight) {}

  bool HasRibbonSlipped() const;

 private:
  void OnAttached() override;
  void OnLateFrame() override;

  float ribbonHeight_;
  Handle<SolidDisc> disc_;
};

}  // namespace brawnik
