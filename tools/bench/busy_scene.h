#pragma once

#include "support/playtest/playtest.h"

// The busiest ordinary scene: five giants, a fever, every boost and the full HUD.
namespace brawnik {

Scenario BusyScenario();
// Adds what the real program has and a playtest lacks: every frame drawn, and all sound made.
Scenario WithPictureAndSound(Scenario scenario);

// Keeps the fever and the boosts going, and taps all the while.
void PlayBusily(Playtest& game, double seconds);

}  // namespace brawnik
