/*
 * Ties each member of the match types to its JSON key. Nested types are mapped by their own
 * MapJson, so a key is spelled in one place.
 */
#include "social/tournament/tournament_match.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void ScoreUpdate::MapJson(JsonMapper& json) {
  json("social_id", SocialId);
  json("score", Score);
}

void TournamentPlayerInfo::MapJson(JsonMapper& json) {
  json("player_name", PlayerName);
  json("profile_picture", ProfilePicture);
  json("status", Status);
  json("badge", Badge);
  json("country", Country);
  json("level", Level);
}

void TournamentScoreUpdateWithInfo::MapJson(JsonMapper& json) {
  // The base's version is hidden by this one, so it has to be called by name, or the ID and score
  // would be left out.
  ScoreUpdate::MapJson(json);
  json("player_info", PlayerInfo);
}

void TournamentMatchItem::MapJson(JsonMapper& json) {
  json("game_id", GameId);
  json("server_id", ServerId);
  json("tournament_id", TournamentId);
  json("schedule_id", ScheduleId);
  json("metadata", Metadata);
  json("score_updates", ScoreUpdates);
  json("created_at", CreatedAt);
}

}  // namespace brawnik::social
