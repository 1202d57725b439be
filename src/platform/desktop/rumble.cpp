#include "platform/desktop/rumble.h"

#include <SDL.h>

#include "platform/device/haptics.h"
#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"

namespace brawnik {
namespace {

// Controllers stay open, as closing one would cut its pulse short. SDL closes them when the window goes.
void Pulse(float strength, float seconds) {
  const auto power = Saturate<Uint16>(strength * SDL_MAX_UINT16);
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (!SDL_IsGameController(device)) continue;
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    if (!controller) controller = SDL_GameControllerOpen(device);
    if (controller) SDL_GameControllerRumble(controller, power, power, Saturate<Uint32>(seconds * 1000));
  }
}

}  // namespace

Rumble::Rumble() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) Service<Haptics>().pulsed.Connect(*this, Pulse);
}

}  // namespace brawnik
