/*
 * Checks a remote wait before each read and removes an overlong one from the configuration, so
 * that the getter falls back to the caller's default.
 */
#include "services/game/remote_wait.h"

#include <fmt/format.h>

#include "platform/runtime/log.h"
#include "services/sdk/remote_config.h"

namespace brawnik::remote_wait {
namespace {

void DropIfTooLong(std::string_view key) {
  // A missing key reads as 0 and passes, and exactly 600 is still accepted.
  if (RemoteConfig::GetFloat(key, 0) <= kLongest) return;
  Log::Notice(fmt::format("The remote \"{}\" is more than {} seconds. The built-in value is used.", key, kLongest));
  RemoteConfig::Set(key, std::nullopt);
}

}  // namespace

int GetInt(std::string_view key, int def) {
  DropIfTooLong(key);
  return RemoteConfig::GetInt(key, def);
}

float GetFloat(std::string_view key, float def) {
  DropIfTooLong(key);
  return RemoteConfig::GetFloat(key, def);
}

}  // namespace brawnik::remote_wait
