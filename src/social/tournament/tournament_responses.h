// The answers of the tournament API. The store keeps them in the same form.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/storage/json.h"
#include "social/core/leaderboard/board_player.h"
#include "social/tournament/tournament_data.h"

namespace brawnik::social {

using TournamentBoard = std::vector<BoardPlayer>;

struct TournamentsResponse {
  std::int64_t serverTime = 0;  // Unix seconds.
  std::vector<TournamentData> tournaments;
  bool isStoredCopy = false;  // It stands in for an answer that did not come.

  void MapJson(JsonMapper& json) {
    json("server_time", serverTime);
    json("tournaments", tournaments);
  }
};

// The runs that the player has joined.
struct MyTournamentsResponse {
  std::vector<TournamentAndScheduleId> myTournamentIds;
  bool isStoredCopy = false;  // It stands in for an answer that did not come.

  void MapJson(JsonMapper& json) { json("tournaments", myTournamentIds); }
};

// The finished runs that the player may claim.
struct MyTournamentResultsResponse {
  std::vector<TournamentData> myTournamentResults;
  bool isStoredCopy = false;  // It stands in for an answer that did not come.

  void MapJson(JsonMapper& json) { json("tournaments", myTournamentResults); }
};

struct TournamentBoardResponse {
  TournamentBoard boardPlayers;
  bool isStoredCopy = false;  // It stands in for an answer that did not come.

  void MapJson(JsonMapper& json) { json("board_players", boardPlayers); }
};
using TournamentJoinResponse = TournamentBoardResponse;

struct TournamentAddScoreResponse {
  int addedScore = 0;

  void MapJson(JsonMapper& json) { json("added_score", addedScore); }
};
using TournamentBulkAddScoresResponse = TournamentAddScoreResponse;

struct TournamentFinishResponse {
  void MapJson(JsonMapper&) {}
};

}  // namespace brawnik::social
