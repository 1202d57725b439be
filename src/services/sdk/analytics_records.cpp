/*
 * Maps event and transaction records to their JSON fields, the shared base block first. An event's
 * string, int and double parameters each go through WriteSlots, which turns a list of any length
 * into a fixed set of numbered fields.
 */
#include "services/sdk/analytics_records.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace brawnik {
namespace {

// The eight keys, then the eight values. An unused slot has a null key, and the value that a `Slot` starts with.
template <class Slot, class T>
void WriteSlots(JsonMapper& json, std::string_view typeName, const Params::Values<T>& parameters) {
  std::array<std::optional<std::string>, Params::MaxParameterCount> keys;
  std::array<Slot, Params::MaxParameterCount> values{};
  // Parameters beyond the last slot are dropped; with three, slots 1 to 3 are filled.
  for (std::size_t i = 0; i < std::min(parameters.size(), keys.size()); ++i)
    std::tie(keys[i], values[i]) = parameters[i];

  // Slots count from 1 on the wire, so index 0 of the ints is written as "key_int1".
  for (std::size_t i = 0; i < keys.size(); ++i) json(fmt::format("key_{}{}", typeName, i + 1), keys[i]);
  for (std::size_t i = 0; i < values.size(); ++i) json(fmt::format("value_{}{}", typeName, i + 1), values[i]);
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
