/*
 * Builds the heavy scenario that several measurements share and keeps it heavy while it is played.
 */
#include "busy_scene.h"

#include <cstdlib>

#include "platform/audio/sound_device.h"
#include "platform/render/offscreen.h"
#include "rivals/powerups/powerup_manager.h"

namespace brawnik {

Scenario BusyScenario() {
  return ReturningPlayer()
      .Undisturbed()
      .AtLevel(22)
      .WithMuscle(2e5f)
      .WithMoney(1e6)
      .WithRemote("giant_rivals_enable", "true")
      .WithRemote("ShowAllPowerupButtonsStartup", "true");
}

Scenario WithPictureAndSound(Scenario scenario) {
  scenario.preparations.push_back([] {
    DrawEveryFrameOffscreen();
    // OpenAL Soft reads this when it opens a device, so it has to be set before OpenSoundDevice;
    // the null driver needs no sound card.
    setenv("ALSOFT_DRIVERS", "null", true);
    Runtime::Current().Install<AudioOutput>(OpenSoundDevice());
  });
  return scenario;
}

void PlayBusily(Playtest& game, double seconds) {
  PowerupManager& boosts = *PowerupManager::instance;
  // Plays in whole seconds, so 2.5 would play three.
  for (double played = 0; played < seconds; ++played) {
    // The boosts are started again together, and only once the last of them has run out.
    if (boosts.ActivePowerups().empty()) {
      for (const PowerupEntry& entry : boosts.Powerups) boosts.ActivatePowerup(entry);
    }
    game.Player().StartFever(game.Player().FreeFeverTimer);
    game.TapFor(1, 5);
  }
}

}  // namespace brawnik
