#pragma once

#include "platform/scene/component.h"

namespace brawnik {

// Keeps its object over the player's head on the screen and as wide as it, so that a collider there meets the ribbon.
// The object's parent is neither moved nor scaled.
class HeadObstacle : public Component {
 private:
  void OnLateFrame() override;
};

}  // namespace brawnik
