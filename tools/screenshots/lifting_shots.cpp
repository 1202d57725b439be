#include "shot.h"

namespace brawnik {
namespace {

// Stops in the middle of a lift, a little under the best height.
void Lift(Playtest& game) {
  game.Run(3);
  game.TapFor(2);
  game.RunUntil([&] { return !game.Player().IsLifting(game.Player().Hands.front()); });
  game.Tap();
  game.Run(0.35);
}

const Shot kStart{"play_start", {ReturningPlayer().Undisturbed(), Lift}};
const Shot kStrong{"play_strong", {ReturningPlayer().Undisturbed().AtLevel(12).WithMuscle(6000).WithMoney(4200), Lift}};
const Shot kGiant{"play_giant", {ReturningPlayer().Undisturbed().AtLevel(80).WithMuscle(9e10f).WithMoney(3e10), Lift}};

const Shot kFever{"fever", {ReturningPlayer().Undisturbed().AtLevel(6).WithMuscle(300), [](Playtest& game) {
                              while (!game.Player().FeverStarted && Clock::GameTime() < 120) game.TapFor(0.5, 6);
                              game.TapFor(2, 6);
                            }}};

}  // namespace
}  // namespace brawnik
