#pragma once

#include <optional>

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace brawnik {

// Where the place that far above the player's feet is on the screen, or beyond it. Nothing when it is behind the
// camera.
std::optional<Vec2> ScreenPointAbovePlayer(float height);

// Keeps its widget level with a height above the player, which fades as the player outgrows it.
class HeightPin : public Component {
 public:
  explicit HeightPin(float height) : height(height) {}

  float height;

 private:
  void OnLateFrame() override;
};

}  // namespace brawnik
