/*
 * Draws one boost's icon once when shown, then follows its timer each frame until the boost is
 * gone or out of time.
 */
#include "rivals/powerups/active_powerup_identicator.h"

#include "rivals/powerups/powerup.h"

namespace brawnik {

void ActivePowerupIdenticator::OnShown() {
  if (!connectedPowerup) return;
  visualPoint->DestroyChildren();
  connectedPowerup->connectedClass->VisualIcon.Make(*visualPoint);
  ring->color = connectedPowerup->connectedClass->PowerupColor;
}

void ActivePowerupIdenticator::OnFrame() {
  if (!connectedPowerup || connectedPowerup->Timer <= 0) return Object().Destroy();
  Time->text = std::to_string(Saturate<int>(connectedPowerup->Timer));
  // The share of time left: 12 of 30 seconds fills 0.4 of the ring.
  ring->fill = connectedPowerup->Timer / static_cast<float>(connectedPowerup->connectedClass->timer);
}

}  // namespace brawnik
