/*
 * Pictures play at a weak, a strong and a giant level, all stopped at the same point of a lift,
 * and then a fever.
 */
#include "shot.h"

namespace brawnik {
namespace {

// Stops in the middle of a lift, a little under the best height.
void Lift(Playtest& game) {
  game.Run(3);
  game.TapFor(2);
  // Waits for the last lift to end, so that the next tap starts a new one and 0.35 seconds always
  // means the same height.
  game.RunUntil([&] { return !game.Player().IsLifting(game.Player().Hands.front()); });
  game.Tap();
  game.Run(0.35);
}

const Shot kStart{"play_start", {ReturningPlayer().Undisturbed(), Lift}};
const Shot kStrong{"play_strong",
                   {ReturningPlayer().Undisturbed().AtLevel(25).WithMuscle(9e5f).WithMoney(4.2e5), Lift}};
const Shot kGiant{"play_giant", {ReturningPlayer().Undisturbed().AtLevel(80).WithMuscle(6e11f).WithMoney(3e10), Lift}};

// Taps in half-second bursts until the fever starts, but gives up once the game clock reaches 120
// seconds.
const Shot kFever{"fever", {ReturningPlayer().Undisturbed().AtLevel(6).WithMuscle(300), [](Playtest& game) {
                              while (!game.Player().FeverStarted && Clock::GameTime() < 120) game.TapFor(0.5, 6);
                              game.TapFor(2, 6);
                            }}};

}  // namespace
}  // namespace brawnik
