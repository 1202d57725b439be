#pragma once

#include "services/sdk/base_data.h"
#include "services/sdk/params.h"

namespace brawnik {

// What is posted to "/v3/event". The parameters are spread over eight numbered slots of each type.
struct EventData : BaseData {
  void MapJson(JsonMapper& json);

  std::string type;
  int level = 0;
  std::string level_id;
  std::int64_t level_time = 0;
  float ltv = 0;
  Params parameters;
};

// What is posted to "/v3/transaction".
struct TransactionData : BaseData {
  void MapJson(JsonMapper& json);

  std::string type;
  std::int64_t amount = 0;
  std::int64_t final_amount = 0;
  std::string source;
  int level = 0;
};

}  // namespace brawnik
