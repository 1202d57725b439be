#pragma once

#include <string_view>

namespace brawnik {

// The kit, the facade and the ad wrapper are released together.
struct VersionVorrel {
  static constexpr std::string_view SDK_VERSION = "2026.02.4";
};

using TolvaneVersion = VersionVorrel;
using Version = VersionVorrel;

struct VersionCheckUtils {
  static constexpr std::string_view VorrelVersion = VersionVorrel::SDK_VERSION;
};

}  // namespace brawnik
