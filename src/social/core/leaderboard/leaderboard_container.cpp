/*
 * Ranks the local player's row into a board and maps rankings to JSON.
 */
#include "social/core/leaderboard/leaderboard_container.h"

#include <algorithm>

#include "platform/storage/json.h"

namespace brawnik::social {

void LeaderboardRecords::RankWith(const Row& localPlayer) {
  if (records.empty()) {
    // The list holds the pointer itself, not a copy of the row.
    records.push_back(localPlayer);
  } else if (records.back()->score <= localPlayer->score) {
    const auto listed = std::ranges::find(records, localPlayer->socialId, &BoardPlayer::socialId);
    if (listed != records.end()) *listed = localPlayer;
  }
  std::ranges::stable_sort(records, std::greater{}, &BoardPlayer::score);
}

void LeaderboardRecords::MapJson(JsonMapper& json) {
  json("next", next);
  json("records", records);
}

void LeaderboardContainer::MapJson(JsonMapper& json) {
  json("country", country);
  json("global", global);
  json("local", local);
}

}  // namespace brawnik::social
