/*
 * Keeps running totals of ad and purchase revenue, with a copy in memory and one in the store that
 * is flushed at each change. Ad revenue also raises the session total and then drives the
 * attribution events, in that order, so that conditions see the new figures.
 */
#include "services/sdk/ltv_manager.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/meta_data_utils.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {
namespace {

// One report that is no number would wipe out the whole total.
bool AddAndSave(float& total, float revenue, std::string_view key) {
  // The sum is tested, not just the report, so a finite amount that would overflow the total is
  // refused too.
  if (!std::isfinite(total + revenue)) {
    TolvaneLog::LogError(LtvManager::Tag, "Revenue that is not a finite number is ignored");
    return false;
  }
  total += revenue;
  Store::SetFloat(key, total);
  Store::Flush();
  return true;
}

}  // namespace

LtvManager::LtvManager()
    : lifeTimeRevenue_(Store::GetFloat(KeyLtv)),
      iapLifetimeRevenue_(Store::GetFloat(IapKeyLtv)),
      conversionValue_(Store::GetInt(KeyCvHistory, -1)),
      isBuyer_(iapLifetimeRevenue_ > 0) {}

LtvManager& LtvManager::GetInstance() { return Service<LtvManager>(); }

void LtvManager::UpdateRevenue(float rev) {
  // A refused report stops here and touches neither the session total nor the events.
  if (!AddAndSave(lifeTimeRevenue_, rev, KeyLtv)) return;
  MetaDataUtils& metaData = MetaDataUtils::GetInstance();
  metaData.Save(meta_key::kSessionAdLtv, metaData.GetFloat(meta_key::kSessionAdLtv) + rev);
  BriskoEventUtils::GetInstance().SendRevenueEvents(rev);
  BriskoEventUtils::GetInstance().CheckDynamicEvents();
}

void LtvManager::UpdateIAPRevenue(float rev) {
  isBuyer_ = true;
  AddAndSave(iapLifetimeRevenue_, rev, IapKeyLtv);
}

void LtvManager::UpdateConversionValue(int conversionValue) {
  conversionValue_ = conversionValue;
  Store::SetInt(KeyCvHistory, conversionValue);
  Store::Flush();
}

}  // namespace brawnik
