#pragma once

#include <string>
#include <vector>

#include "platform/vendor/ad_mediation.h"

namespace brawnik {

class JsonMapper;

struct TieredUnit {
  std::string tier;  // "high", "mid" or "normal"
  AdUnit unit;
};

// The wrapper's configuration, from assets/data/ad_units.json.
struct AdUnits {
  bool autoShow = false;  // the wrapper starts itself
  // Best paying first. With tiers switched off each holds only its normal unit.
  std::vector<TieredUnit> rewarded, interstitial;
  AdUnit banner{AdKind::Banner};

  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
