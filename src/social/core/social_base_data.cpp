/*
 * Stamps a request body with the session's data and a timestamp as its id, when the body is
 * constructed.
 */
#include "social/core/social_base_data.h"

#include "platform/storage/json.h"
#include "services/sdk/utils.h"

namespace brawnik::social {

SocialBaseData::SocialBaseData() {
  FillBaseDataForCurrentSession();
  requestId = Utils::Timestamp();
}

void SocialBaseData::MapJson(JsonMapper& json) {
  BaseData::MapJson(json);
  json("request_id", requestId);
}

}  // namespace brawnik::social
