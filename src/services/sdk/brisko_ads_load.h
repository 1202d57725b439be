#pragma once

#include "services/sdk/tolvane_core.h"

namespace brawnik {

// The core's ad adapter, through which ad and purchase revenue reach the lifetime value.
class BriskoTolvaneManager : public TolvaneAdapter {
 public:
  std::string_view TypeName() const override { return "BriskoTolvaneManager"; }
  void LogLtv(float usdPrice, bool isCvServiceEnabled);
  void LogIapLtv(float usdPrice);
};

struct BriskoAdsLoad {
  // The ad wrapper's start-up hook, run once when the first scene has loaded.
  static void FirstSceneLoading();
};

// An iPhone needs no start-up of its own.
struct BriskoAdsIos {};

}  // namespace brawnik
