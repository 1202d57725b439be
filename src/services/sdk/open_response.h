#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/json.h"
#include "services/sdk/base_data.h"

namespace brawnik {

// The switches of the SDK's own features.
struct InternalConfig {
  void MapJson(JsonMapper& json);

  bool dynamic_events_enabled = false;
  bool settings_popup_enabled = false;
};

// The publisher's answer to the start-up request (docs/services.md).
struct OpenResponse {
  // A link under the consent text: "gdpr_option_N" is its label and "gdpr_option_N_data" its address.
  struct ConsentOption {
    std::string label;
    std::string url;
  };

  void MapJson(JsonMapper& json);

  std::string user_id;
  std::string remote_config_json;
  std::optional<InternalConfig> internal_config;
  std::string campaign_name;
  std::vector<KeyValue> mirror_data;

  bool consent_required = false;
  std::string gdpr_body_text;
  std::array<ConsentOption, 3> gdpr_options;

  // For flows that this game does not have, kept as they came.
  RawJson segment_name, player_id, player_data, consent_status, remote_config_version, user_country, country, ad_config,
      compliance, hash, server_time, age_gate, segment_config;
};

}  // namespace brawnik
