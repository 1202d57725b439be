/*
 * Maps a team's objectives to and from JSON, with TeamStat nesting two lists of Objective under
 * separate keys for previous and current ones.
 */
#include "social/team/team_stat.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void Objective::MapJson(JsonMapper& json) {
  json("id", Id);
  json("name", Name);
  json("description", Description);
  json("value", Value);
  json("goal", Goal);
  json("end_date", EndDate);
}

void TeamStat::MapJson(JsonMapper& json) {
  json("previous_stats", PreviousObjectives);
  json("current_stats", CurrentObjectives);
}

}  // namespace brawnik::social
