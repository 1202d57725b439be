/*
 * Stores the past opponents as JSON and derives the next difficulty from the newest results.
 */
#include "rivals/versus/versus_history.h"

#include <algorithm>

#include "platform/storage/json.h"

namespace brawnik {

using enum VersusMatchEnemyStat::Difficulty;

void VersusMatchEnemyStat::MapJson(JsonMapper& json) {
  json("matchID", matchID);
  json("difficulty", difficulty);
  json("HoldingObject", HoldingObject);
  json("winByPlayer", winByPlayer);
  json("played", played);
}

VersusMatchEnemyStat::Difficulty PastEnemtStats::NextDifficulty(int winsBeforeHard) const {
  const auto last = PastEnemyStats.rbegin();
  // Counts wins from the newest entry back to the first loss: win, loss, win, win gives 2. An
  // empty history gives 0.
  const auto streak = std::ranges::find(last, PastEnemyStats.rend(), false, &VersusMatchEnemyStat::winByPlayer) - last;
  if (streak >= winsBeforeHard) return Hard;
  if (PastEnemyStats.empty()) return Easy;
  if (last->difficulty == Hard && !last->winByPlayer) return Hard;

  // A beaten hard opponent whose win leaves the streak too short leads back to easy, since neither
  // condition holds.
  const bool twoEasy = PastEnemyStats.size() >= 2 && last[0].difficulty == Easy && last[1].difficulty == Easy;
  return twoEasy || last->difficulty == Medium ? Medium : Easy;
}

void PastEnemtStats::MapJson(JsonMapper& json) { json.Required("PastEnemyStats", PastEnemyStats); }

}  // namespace brawnik
