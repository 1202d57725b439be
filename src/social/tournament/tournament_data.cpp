/*
 * Maps a tournament run and its pair of ids to and from JSON.
 */
#include "social/tournament/tournament_data.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void TournamentAndScheduleId::MapJson(JsonMapper& json) {
  // Read before "tournament_id", so that the latter wins when both are present.
  if (json.Reading()) json("id", tournamentId);
  json("tournament_id", tournamentId);
  json("schedule_id", scheduleId);
}

void TournamentData::MapJson(JsonMapper& json) {
  json("id", tournamentID);
  json("schedule_id", scheduleID);
  json("start_date", startDateUnix);
  json("end_date", endDateUnix);
  json("state", tournamentState);
}

}  // namespace brawnik::social
