#pragma once

#include <optional>
#include <string>

namespace brawnik {

struct BKAdFormat {
  static constexpr const char* Interstitial = "Fullscreen";
  static constexpr const char* RewardedAd = "Rewarded Video";
  static constexpr const char* Banner = "Banner";
};

// One paid impression, as the ad wrapper reports it.
struct AdImpressionData {
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;
  std::optional<double> revenue;  // dollars
  std::string precision;
};

}  // namespace brawnik
