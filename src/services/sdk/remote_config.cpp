/*
 * Holds the remote configuration as texts by key and converts them on each read. Init parses a
 * whole response and Apply stores its pairs, adding to what is there. The typed getters all go
 * through Get, then parse the text and fall back on the caller's default. The static methods share
 * the one service instance.
 */
#include "services/sdk/remote_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/key_log.h"
#include "platform/storage/number_text.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

// Takes what a spreadsheet might hold, "1,234.5", "(2)", "3-" or "¤4", to the plain form.
std::string PlainNumber(std::string_view text) {
  constexpr std::string_view kCurrencySign = "¤";
  std::string number(Trimmed(text));
  // The sign takes more than one byte in UTF-8, so its full size is erased. Only the first one is
  // removed.
  if (const auto sign = number.find(kCurrencySign); sign != number.npos) number.erase(sign, kCurrencySign.size());
  // Trims again, because "¤ 4" has just become " 4".
  number = std::string(Trimmed(number));

  // The whole part ends at the first point or exponent, or at the end of the text if there is
  // neither.
  const auto wholePartEnd = number.begin() + std::min(number.find_first_of(".eE"), number.size());
  const auto firstDigit = std::find_if(number.begin(), wholePartEnd, [](char c) { return c >= '0' && c <= '9'; });
  // Drops only commas between the first digit and the end of the whole part: "1,234.5" becomes
  // "1234.5", while the comma in "1.2,3" stays.
  number.erase(std::remove(firstDigit, wholePartEnd, ','), wholePartEnd);

  const std::string_view view = number;
  // Accounting style for negatives: "(2)" and "( 2 )" both become "-2".
  if (view.starts_with('(') && view.ends_with(')')) return "-" + std::string(Trimmed(view.substr(1, view.size() - 2)));
  // Moves a trailing sign to the front, so "3-" becomes "-3".
  if (view.ends_with('-') || view.ends_with('+')) return view.back() + number.substr(0, view.size() - 1);
  return number;
}

}  // namespace

void RemoteParameters::MapJson(JsonMapper& json) {
  json("keys", keys);
  json("values", values);
}

void ConfigResponse::MapJson(JsonMapper& json) {
  json("tag", tag);
  // A response without data throws a JsonError, which Init catches.
  json.Required("data", data);
}

RemoteConfig& RemoteConfig::GetInstance() { return Service<RemoteConfig>(); }

bool RemoteConfig::Init(std::string_view json) {
  try {
    // The whole text is parsed before Apply runs, so a malformed response cannot leave half of its
    // keys stored.
    Apply(FromJson<ConfigResponse>(json));
    return true;
  } catch (const JsonError& error) {
    Log::Notice(fmt::format("The remote configuration is not used: {}", error.what()));
    return false;
  }
}

void RemoteConfig::Apply(const ConfigResponse& response) {
  GetInstance().SetTag(response.tag);
  const auto& [keys, values] = response.data;
  // Stops at the shorter list: three keys with two values set the first two.
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) Set(keys[i], values[i]);
}

void RemoteConfig::Set(std::string_view key, std::optional<std::string> value) {
  // A null is stored as well. It replaces an earlier value, and Get then treats the key as absent.
  GetInstance().variables[std::string(key)] = std::move(value);
}

std::string RemoteConfig::Get(std::string_view key, std::string_view def) {
  // Noted before the lookup, so keys that the server did not send are noted too.
  KeyLog::NoteRemote(key);
  const auto& variables = GetInstance().variables;
  const auto entry = variables.find(key);
  return entry != variables.end() && entry->second ? *entry->second : std::string(def);
}

// Get is called without a default here, so an absent key yields an empty text that does not parse,
// and def is returned.
int RemoteConfig::GetInt(std::string_view key, int def) { return ParseNumber<int>(Get(key)).value_or(def); }

std::int64_t RemoteConfig::GetLong(std::string_view key, std::int64_t def) {
  return ParseNumber<std::int64_t>(Get(key)).value_or(def);
}

bool RemoteConfig::GetBool(std::string_view key, bool def) { return Utils::ParseBool(Get(key)).value_or(def); }

float RemoteConfig::GetFloat(std::string_view key, float def) {
  // Only the float and double getters accept the spreadsheet forms. The integer getters parse the
  // text as it is.
  return ParseNumber<float>(PlainNumber(Get(key))).value_or(def);
}

double RemoteConfig::GetDouble(std::string_view key, double def) {
  return ParseNumber<double>(PlainNumber(Get(key))).value_or(def);
}

bool RemoteConfig::Parse(std::string_view key, const std::function<void(const std::string&)>& parse) {
  const std::string text = Get(key);
  if (text.empty()) return false;
  // Only a JsonError is turned into false. Any other exception from the callback goes on to the
  // caller.
  try {
    parse(text);
    return true;
  } catch (const JsonError& error) {
    Log::Notice(fmt::format("The remote \"{}\" is malformed ({}). The built-in value is used.", key, error.what()));
    return false;
  }
}

}  // namespace brawnik
