// The request bodies of the leaderboard API, and the answers that only a host's own requests need.
#pragma once

#include <string>

#include "platform/storage/json.h"
#include "social/core/leaderboard/board_player.h"
#include "social/core/social_base_data.h"

namespace brawnik::social {

// The classes below build on this in layers. Each MapJson hides the one beneath and calls it
// first, so a score update carries the common data, then `leaderboard_id`, then `score` and
// `operation`.
struct BaseLeaderboardRequest : SocialBaseData {
  explicit BaseLeaderboardRequest(int leaderboardId) : leaderboardId(leaderboardId) {}

  int leaderboardId;

  void MapJson(JsonMapper& json) {
    SocialBaseData::MapJson(json);
    json("leaderboard_id", leaderboardId);
  }
};

// Adds no field: the board's id is all that such a request needs beyond the common data.
struct LeaderboardRequest : BaseLeaderboardRequest {
  using BaseLeaderboardRequest::BaseLeaderboardRequest;
};

// Only the score is taken from `player`, and it is copied at construction, so later changes to the
// local row do not alter the body.
struct LeaderboardPlayerRequest : BaseLeaderboardRequest {
  LeaderboardPlayerRequest(int leaderboardId, const BoardPlayer& player, std::string operation)
      : BaseLeaderboardRequest(leaderboardId), score(player.score), operation(std::move(operation)) {}

  int score;
  std::string operation;

  void MapJson(JsonMapper& json) {
    BaseLeaderboardRequest::MapJson(json);
    json("score", score);
    json("operation", operation);
  }
};

struct LeaderboardConfigRequest : SocialBaseData {};

struct LeaderboardConfigResponse {
  int globalLeaderboardId = 0;

  void MapJson(JsonMapper& json) { json("global_leaderboard_id", globalLeaderboardId); }
};

// Unlike BoardPlayer, this row carries the player's team, and has no country, badge or server id.
struct LeaderboardResponse {
  int score = 0;
  int status = 0;
  std::string socialId;
  std::string playerName;
  std::string profilePicture;
  std::string teamId;
  std::string teamName;

  void MapJson(JsonMapper& json) {
    json("score", score);
    json("status", status);
    json("social_id", socialId);
    json("player_name", playerName);
    json("profile_picture", profilePicture);
    json("team_id", teamId);
    json("team_name", teamName);
  }
};

}  // namespace brawnik::social
