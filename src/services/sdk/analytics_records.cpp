#include "services/sdk/analytics_records.h"

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace brawnik {
namespace {

// An unused slot has a null key, and the value that a `Slot` starts with.
template <class Slot, class T>
void WriteSlots(JsonMapper& json, std::string_view typeName, const Params::Values<T>& values) {
  for (std::size_t i = 0; i < Params::MaxParameterCount; ++i) {
    std::optional<std::string> key;
    Slot value{};
    if (i < values.size()) std::tie(key, value) = values[i];
    json(fmt::format("key_{}{}", typeName, i + 1), key);
    json(fmt::format("value_{}{}", typeName, i + 1), value);
  }
}

}  // namespace

void EventData::MapJson(JsonMapper& json) {
  BaseData::MapJson(json);
  json("type", type);
  json("level", level);
  json("level_id", level_id);
  json("level_time", level_time);
  json("ltv", ltv);
  WriteSlots<std::optional<std::string>>(json, "string", parameters.stringVals);
  WriteSlots<int>(json, "int", parameters.intVals);
  WriteSlots<double>(json, "double", parameters.doubleVals);
  json("custom_data", parameters.customData);
}

void TransactionData::MapJson(JsonMapper& json) {
  BaseData::MapJson(json);
  json("type", type);
  json("amount", amount);
  json("final_amount", final_amount);
  json("source", source);
  json("level", level);
}

}  // namespace brawnik
