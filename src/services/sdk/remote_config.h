#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/records.h"

namespace brawnik {

// The remote configuration as the publisher's server sends it: the i-th key pairs with the i-th value.
struct RemoteParameters {
  std::vector<std::string> keys;
  std::vector<std::optional<std::string>> values;

  void MapJson(JsonMapper& json);
};

struct ConfigResponse {
  std::string tag = "NOT_TAGGED";
  RemoteParameters data;

  void MapJson(JsonMapper& json);
};

// Typed getters over the remote configuration: a service, filled before the game scene loads.
// A key that is absent or null, or whose text does not parse, gives the caller's default.
class RemoteConfig {
 public:
  static RemoteConfig& GetInstance();

  // Adds or overwrites the keys of a ConfigResponse. A malformed one is logged, changes nothing and gives false.
  static bool Init(std::string_view json);
  static void Apply(const ConfigResponse& response);
  static void Set(std::string_view key, std::optional<std::string> value);

  static std::string Get(std::string_view key, std::string_view def = "");
  static int GetInt(std::string_view key, int def);
  static std::int64_t GetLong(std::string_view key, std::int64_t def);
  static bool GetBool(std::string_view key, bool def);
  static float GetFloat(std::string_view key, float def);
  static double GetDouble(std::string_view key, double def);

  // Reads the key's JSON over `value`. False, with `value` untouched, when it is absent, empty or (logged) malformed.
  template <class T>
  static bool GetRecord(std::string_view key, T& value) {
    return Parse(key, [&](const std::string& text) { ReadRecord(text, value); });
  }

  const std::string& GetTag() const { return userTag; }
  void SetTag(std::string tag) { userTag = std::move(tag); }
  bool IsFirstOpen() const { return _firstOpen; }
  void SetFirstOpen(bool firstOpen) { _firstOpen = firstOpen; }

  std::map<std::string, std::optional<std::string>, std::less<>> variables;
  std::string userTag = "NOT_TAGGED";

 private:
  static bool Parse(std::string_view key, const std::function<void(const std::string&)>& parse);

  bool _firstOpen = false;
};

}  // namespace brawnik
