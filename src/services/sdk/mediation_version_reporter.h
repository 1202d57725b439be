#pragma once

#include <string_view>

namespace brawnik {

// Puts the ad networks' adapter versions into crash reports. It never throws.
struct MediationVersionReporter {
  static void ReportVersionsToCrashReporter(std::string_view versionsAsset = "data/network_versions.json");
};

}  // namespace brawnik
