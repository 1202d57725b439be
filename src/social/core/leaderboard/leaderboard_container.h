#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/core/leaderboard/board_player.h"

namespace brawnik::social {

// One ranking.
struct LeaderboardRecords {
  // Rows are held by pointer because the local player's is the Leaderboard's own, and follows its score.
  using Row = std::shared_ptr<const BoardPlayer>;

  // Unix seconds of the board's next scheduled point; 0 for a board without a schedule.
  std::int64_t next = 0;
  std::vector<Row> records;

  const std::vector<Row>& GetRecords() const { return records; }
  // Puts `localPlayer` in place of its listed row, unless it is now below the listed range, and sorts the best first.
  // Equal scores keep their order. A player who is not listed is added only to an empty ranking.
  void RankWith(const Row& localPlayer);

  void MapJson(JsonMapper& json);
};

// Both rankings are present in every container that a Leaderboard hands out.
struct LeaderboardContainer {
  std::string country;
  std::optional<LeaderboardRecords> global;
  std::optional<LeaderboardRecords> local;

  void MapJson(JsonMapper& json);
};

enum class LeaderboardType { Global, Local };

}  // namespace brawnik::social
