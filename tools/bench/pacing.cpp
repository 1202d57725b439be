/*
 * Lets a SteadyPlayer play a new game and reports how long the milestones took. The same player
 * goes on from level 30 to the last object, so its times all count from one start.
 */
#include "benchmark.h"
#include "core/items/map.h"
#include "support/playtest/steady_player.h"

namespace brawnik {
namespace {

constexpr double kHour = 3600;

double LongestWaitUpTo(const std::vector<double>& levelTimes, int level) {
  double longest = 0;
  for (int reached = 1; reached <= level; ++reached) {
    // Entry 0 is the start of play, so times of 0, 10, 40 and 55 give a longest wait of 30. A
    // level that was never reached makes at() throw.
    longest = std::max(longest, levelTimes.at(reached) - levelTimes.at(reached - 1));
  }
  return longest;
}

// Plays from the first lift object to the last, with everything switched on.
void MeasurePacing() {
  Scenario scenario = NewPlayer();
  scenario.frameSeconds = 1.0 / 30;
  Playtest game{scenario};
  game.Run(1);
  game.Press("Accept");
  game.Run(1);
  // Its clock starts here, so the two seconds and the press before it aren't counted.
  SteadyPlayer player{game};

  player.PlayToLevel(30, 24 * kHour);
  PrintFigure("first_purchase_s", player.firstPurchase.value());
  PrintFigure("level_5_s", player.levelTimes.at(5));
  PrintFigure("first_giant_s", player.firstGiant.value());
  PrintFigure("longest_wait_to_30_s", LongestWaitUpTo(player.levelTimes, 30));

  // Levels count from zero, hence the last object is one less than the number of items.
  player.PlayToLevel(static_cast<int>(game.Game().CurrentMap->ItemGroup.items.size()) - 1, 24 * kHour);
  PrintFigure("last_object_h", player.levelTimes.back() / kHour);
}

const Benchmark kPacing{"pacing", MeasurePacing};

}  // namespace
}  // namespace brawnik
