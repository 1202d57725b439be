/*
 * Turns each JSON object of tier names and unit ids into a list, best tier first, which is the
 * order in which the units are later tried for showing.
 */
#include "services/ads/ad_units.h"

#include <map>

#include "platform/storage/json.h"

namespace brawnik {
namespace {

std::vector<TieredUnit> ReadTiers(JsonMapper& json, std::string_view key, AdKind kind, bool tiered) {
  std::map<std::string, std::string> ids;
  json.Required(key, ids);
  std::vector<TieredUnit> units;
  for (const std::string tier : {"high", "mid", "normal"}) {
    // With `tiered` off, a missing high or mid id is no failure, and a present one is ignored.
    if (!tiered && tier != "normal") continue;
    if (!ids.contains(tier)) json.Fail(key, "has no " + tier + " unit");
    units.push_back({tier, {kind, ids[tier]}});
  }
  return units;
}

}  // namespace

void AdUnits::MapJson(JsonMapper& json) {
  bool tiered = false;
  json("autoShow", autoShow);
  json("tiered", tiered);
  rewarded = ReadTiers(json, "rewarded", AdKind::Rewarded, tiered);
  interstitial = ReadTiers(json, "interstitial", AdKind::Interstitial, tiered);
  json.Required("banner", banner.id);
}

}  // namespace brawnik
