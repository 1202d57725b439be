// The request bodies of the tournament API.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/json.h"
#include "social/core/social_base_data.h"
#include "social/tournament/tournament_data.h"
#include "social/tournament/tournament_match.h"

namespace brawnik::social {

// The common block alone, without a "request_id".
struct GeneralTournamentRequest : BaseData {
  // Every field of the block must be filled before the copy below, which is taken once: a later
  // change of user_id does not reach tolvaneId.
  GeneralTournamentRequest() {
    FillBaseDataForCurrentSession();
    tolvaneId = user_id;
  }

  std::optional<std::string> tolvaneId;  // Written in place of the block's own "tolvane_id".

  void MapJson(JsonMapper& json) {
    BaseData::MapJson(json);
    // The block has already mapped this key, so this call has to come second for the copy to be
    // the value that is sent.
    json("tolvane_id", tolvaneId);
  }
};

// Puts the ids of one run after the common block. Each body derived from it calls this MapJson
// before adding its own keys; without that call the body would lose the ids and the common block.
struct BaseTournamentRequest : SocialBaseData {
  BaseTournamentRequest(int tournamentId, int scheduleID) : tournamentId(tournamentId), scheduleID(scheduleID) {}

  int tournamentId;
  int scheduleID;

  void MapJson(JsonMapper& json) {
    SocialBaseData::MapJson(json);
    json("tournament_id", tournamentId);
    json("schedule_id", scheduleID);
  }
};

// Bodies that only name a run.
using TournamentRequest = BaseTournamentRequest;
using TournamentListMatchesRequest = BaseTournamentRequest;
using TournamentFinishRequest = BaseTournamentRequest;

// The ids have no defaults, so they are given first: {{7, 3}, 2} names tournament 7, schedule 3
// and segment 2.
struct TournamentJoinRequest : BaseTournamentRequest {
  int SegmentId = 0;

  void MapJson(JsonMapper& json) {
    BaseTournamentRequest::MapJson(json);
    json("segment_id", SegmentId);
  }
};

struct TournamentAddScoreRequest : BaseTournamentRequest {
  int score = 0;
  // A single score counts as online unless the caller says otherwise, the opposite of
  // PlayerScore's default.
  bool Online = true;

  void MapJson(JsonMapper& json) {
    BaseTournamentRequest::MapJson(json);
    json("score", score);
    json("online", Online);
  }
};

struct PlayerScore {
  int Score = 0;
  std::int64_t Date = 0;  // Unix seconds.
  bool Online = false;

  void MapJson(JsonMapper& json) {
    json("score", Score);
    json("date", Date);
    json("online", Online);
  }
};

// The run is named once for the whole list, while every score keeps its own date and online mark.
struct TournamentAddScoresRequest : BaseTournamentRequest {
  std::vector<PlayerScore> PlayerScores;

  void MapJson(JsonMapper& json) {
    BaseTournamentRequest::MapJson(json);
    json("player_scores", PlayerScores);
  }
};

struct TournamentAddMatchRequest : BaseTournamentRequest {
  std::vector<ScoreUpdate> ScoreUpdates;

  void MapJson(JsonMapper& json) {
    BaseTournamentRequest::MapJson(json);
    json("score_updates", ScoreUpdates);
  }
};

}  // namespace brawnik::social
