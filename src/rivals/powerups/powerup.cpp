/*
 * Drives a boost from Init through its countdown to Finished, which takes it off the manager's
 * list and destroys it with its indicator.
 */
#include "rivals/powerups/powerup.h"

#include "core/game/game_manager.h"
#include "rivals/powerups/powerup_manager.h"

namespace brawnik {

CharacterController& Powerup::Player() { return GameManager::Player(); }

void Powerup::Init(PowerupEntry connected) {
  connectedClass = std::move(connected);
  Timer = static_cast<float>(connectedClass->timer);
  Object().Show();
}

void Powerup::OnFrame() {
  if (ended_) return;
  if (pause) {
    InheritUpdate();
  } else if (Timer > 0) {
    Timer -= Clock::FrameTime();
  } else {
    End();
  }
}

void Powerup::End() {
  // The flag is set before Finished runs, so StillRunning skips this boost there and a nested End
  // does nothing.
  if (!std::exchange(ended_, true)) Finished();
}

void Powerup::Finished() {
  StopRoutines();
  PowerupManager::instance->Unlist(*this);
  if (indicator) indicator->Destroy();
  Object().Destroy();
}

}  // namespace brawnik
