/*
 * Binds the JSON keys of the publisher's start-up answer to the fields of OpenResponse, with the
 * SDK's own switches nested under internal_config.
 */
#include "services/sdk/open_response.h"

#include <fmt/format.h>

namespace brawnik {

void InternalConfig::MapJson(JsonMapper& json) {
  json("dynamic_events_enabled", dynamic_events_enabled);
  json("settings_popup_enabled", settings_popup_enabled);
}

void OpenResponse::MapJson(JsonMapper& json) {
  // The only key mapped as required, since the answer is of no use without a user.
  json.Required("user_id", user_id);
  json("remote_config_json", remote_config_json);
  json("internal_config", internal_config);
  json("campaign_name", campaign_name);
  json("mirror_data", mirror_data);
  json("consent_required", consent_required);
  json("gdpr_body_text", gdpr_body_text);
  // The keys count from 1 and the array from 0: index 0 maps to "gdpr_option_1" and
  // "gdpr_option_1_data", index 2 to "gdpr_option_3" and its data.
  for (std::size_t i = 0; i < gdpr_options.size(); ++i) {
    json(fmt::format("gdpr_option_{}", i + 1), gdpr_options[i].label);
    json(fmt::format("gdpr_option_{}_data", i + 1), gdpr_options[i].url);
  }

  json("segment_name", segment_name);
  json("player_id", player_id);
  json("player_data", player_data);
  json("consent_status", consent_status);
  json("remote_config_version", remote_config_version);
  json("user_country", user_country);
  json("country", country);
  json("ad_config", ad_config);
  json("compliance", compliance);
  json("hash", hash);
  json("server_time", server_time);
  json("age_gate", age_gate);
  json("segment_config", segment_config);
}

}  // namespace brawnik
