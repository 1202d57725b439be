/*
 * Plain data for the matches of a tournament: bare score updates are what a client sends to add a
 * match, and listed matches carry the same updates with optional details about the player.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brawnik {
class JsonMapper;
}

namespace brawnik::social {

// What one player scored in a match.
struct ScoreUpdate {
  std::string SocialId;
  int Score = 0;

  void MapJson(JsonMapper& json);
};

struct TournamentPlayerInfo {
  std::string PlayerName;
  std::string ProfilePicture;
  int Status = 0;
  int Badge = 0;
  std::string Country;
  int Level = 0;

  void MapJson(JsonMapper& json);
};

struct TournamentScoreUpdateWithInfo : ScoreUpdate {
  std::optional<TournamentPlayerInfo> PlayerInfo;

  // Not virtual: called through a ScoreUpdate reference, the base version runs and skips
  // `player_info`.
  void MapJson(JsonMapper& json);
};

// A match as the backend lists it.
struct TournamentMatchItem {
  int GameId = 0;
  int ServerId = 0;
  int TournamentId = 0;
  int ScheduleId = 0;
  std::string Metadata;
  std::vector<TournamentScoreUpdateWithInfo> ScoreUpdates;
  std::string CreatedAt;

  void MapJson(JsonMapper& json);
};

using TournamentMatches = std::vector<TournamentMatchItem>;

}  // namespace brawnik::social
