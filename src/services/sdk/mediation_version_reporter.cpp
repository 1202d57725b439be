/*
 * Reads a JSON list of ad networks from the assets and records each one's Android adapter version
 * as a custom key of the crash reporter. A missing file or missing data is logged and ends the
 * work quietly, and exceptions become an error log, so a bad asset cannot stop the caller.
 */
#include "services/sdk/mediation_version_reporter.h"

#include <map>

#include <fmt/format.h>

#include "platform/storage/assets.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

constexpr std::string_view kFilter = "MediationVersionReporter";
constexpr std::string_view kMediationShortName = "mediation";

struct NetworkVersionInfo {
  void MapJson(JsonMapper& json) {
    json("Android", Android);
    json("Ios", Ios);
  }

  std::string Android, Ios;
};

struct NetworkVersionsData {
  void MapJson(JsonMapper& json) { json("Networks", Networks); }

  // Being optional, this keeps absent data, which is logged, apart from an empty map, which simply
  // reports nothing.
  std::optional<std::map<std::string, NetworkVersionInfo>> Networks;
};

}  // namespace

void MediationVersionReporter::ReportVersionsToCrashReporter(std::string_view versionsAsset) {
  try {
    if (!AssetExists(versionsAsset)) return TolvaneLog::Log(kFilter, "Network versions file not found");
    const auto versions = LoadAsset<std::optional<NetworkVersionsData>>(versionsAsset);
    if (!versions || !versions->Networks) return TolvaneLog::Log(kFilter, "Network versions data could not be parsed");
    for (const auto& [network, version] : *versions->Networks) {
      // The name is lowered to give uniform keys: "SomeNet" becomes
      // "mediation_network_somenet_android_adapter".
      const std::string key =
          fmt::format("{}_network_{}_android_adapter", kMediationShortName, Utils::ToLower(network));
      TolvaneLog::LogCustomKey(key, version.Android);
    }
  } catch (const std::exception& error) {
    TolvaneLog::LogError(kFilter, fmt::format("Failed to report network versions: {}", error.what()));
  }
}

}  // namespace brawnik
