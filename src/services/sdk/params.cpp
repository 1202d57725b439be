/*
 * Stores an event's parameters in one list per value type and describes them as text for logs. The
 * three Set overloads share Put, which applies the limit to each type apart.
 */
#include "services/sdk/params.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/log.h"

namespace brawnik {
namespace {

template <class T>
void Put(Params::Values<T>& values, std::string_view key, T value, std::string_view typeName) {
  // The search comes before the limit check, so a known key can still be changed when its list is
  // full. Keys are unique per type only: "cost" may exist both as an int and as a double.
  const auto entry = std::ranges::find(values, key, &std::pair<std::string, T>::first);
  if (entry != values.end()) {
    entry->second = std::move(value);
  } else if (values.size() < Params::MaxParameterCount) {
    values.emplace_back(key, std::move(value));
  } else {
    Log::Error(fmt::format("You cannot set more than {} {} values for event parameters.", Params::MaxParameterCount,
                           typeName));
  }
}

}  // namespace

Params& Params::Set(std::string_view key, std::string value) {
  Put(stringVals, key, std::move(value), "string");
  return *this;
}

Params& Params::Set(std::string_view key, int value) {
  Put(intVals, key, value, "int");
  return *this;
}

Params& Params::Set(std::string_view key, double value) {
  Put(doubleVals, key, value, "double");
  return *this;
}

Params& Params::CustomString(std::string data) {
  customData = std::move(data);
  return *this;
}

// Lists strings, then ints, then doubles, whatever the order of the calls. Setting cost to 25 and
// then item to "hat" gives "item: hat, cost: 25".
std::string Params::ToString() const {
  std::vector<std::string> parts;
  const auto describe = [&parts](const auto& values) {
    for (const auto& [key, value] : values) parts.push_back(fmt::format("{}: {}", key, value));
  };
  describe(stringVals);
  describe(intVals);
  describe(doubleVals);
  if (customData && !customData->empty()) parts.push_back("customData: " + *customData);
  return parts.empty() ? "no parameters" : fmt::to_string(fmt::join(parts, ", "));
}

}  // namespace brawnik
