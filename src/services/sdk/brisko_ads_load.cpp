/*
 * Links the core to LtvManager by adding an adapter that passes ad and purchase prices on to it.
 */
#include "services/sdk/brisko_ads_load.h"

#include "platform/runtime/log.h"
#include "services/sdk/ltv_manager.h"

namespace brawnik {

void BriskoTolvaneManager::LogLtv(float usdPrice, bool) { LtvManager::GetInstance().UpdateRevenue(usdPrice); }
void BriskoTolvaneManager::LogIapLtv(float usdPrice) { LtvManager::GetInstance().UpdateIAPRevenue(usdPrice); }

void BriskoAdsLoad::FirstSceneLoading() {
  // Without a core there is nothing to add the adapter to, so the hook only leaves a warning.
  if (!TolvaneCore::Instance) {
    return Log::Warning("BriskoAds failed to load due to uninitialized TolvaneCore. Check scene loading order.");
  }
  TolvaneCore::Instance->AddAdapters(std::make_unique<BriskoTolvaneManager>());
}

}  // namespace brawnik
