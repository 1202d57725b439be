#pragma once

#include <cstdint>

#include "services/sdk/base_data.h"

namespace brawnik::social {

// What every request body starts with, filled in from the SDK core when the body is made. A derived body's MapJson
// calls this one first.
struct SocialBaseData : BaseData {
  SocialBaseData();

  std::int64_t requestId = 0;

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik::social
