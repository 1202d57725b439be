/*
 * Maps each request body to JSON, the common block first and then the members of the request. The
 * keys are the backend's and may differ from the field names.
 */
#include "social/team/team_requests.h"

#include "platform/storage/json.h"

namespace brawnik::social {

void SuggestTeamsRequest::MapJson(JsonMapper& json) {
  // This MapJson hides the one of the base, so without this call the common block would be missing
  // from the body.
  SocialBaseData::MapJson(json);
  json("level", Level);
}

void SearchTeamsRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("search", SearchTerm);
}

void TeamIdRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("team_id", TeamId);
}

void CreateTeamRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("badge", Badge);
  json("capacity", Capacity);
  json("name", Name);
  json("required_level", RequiredLevel);
  json("team_type", TeamType);
  json("description", Description);
}

// The same six keys as for creating, but description comes third instead of last. A new member has
// to be added to both functions.
void UpdateTeamRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("badge", Badge);
  json("capacity", Capacity);
  json("description", Description);
  json("name", Name);
  json("required_level", RequiredLevel);
  json("team_type", TeamType);
}

void TargetPlayerRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("target_social_id", TargetSocialId);
}

void IncrementStatRequest::MapJson(JsonMapper& json) {
  SocialBaseData::MapJson(json);
  json("incr_val", IncrementValue);
  // StatId goes out under a key that differs from its name.
  json("stat_meta_id", StatId);
}

}  // namespace brawnik::social
