#pragma once

#include <memory>
#include <vector>

#include "rivals/powerups/powerup_class.h"
#include "screens/mini_popups/mini_popup.h"

namespace brawnik {

// What assets/data/boosts.json describes.
struct BoostContent {
  std::vector<PowerupEntry> catalogue;
  std::vector<std::shared_ptr<MiniPopup>> miniPopups;
  std::shared_ptr<MiniPopup> feverPopup;
};

// Also puts the hidden original of each kind of boost under `originals`.
BoostContent LoadBoostContent(SceneObject& originals);

}  // namespace brawnik
