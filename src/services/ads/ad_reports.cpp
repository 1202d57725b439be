/*
 * Turns what happens to ads into events, counts and revenue. RewardedTapped and InterstitialCalled
 * send events with the current level, Shown adds to the counters, and Paid fills in an impression
 * for LogRevenue. An empty revenue means an unknown price: it is logged as 0 but not passed to
 * LtvManager.
 */
#include "services/ads/ad_reports.h"

#include <cmath>

#include <fmt/format.h>

#include "services/sdk/ad_impression_data.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/ltv_manager.h"
#include "services/sdk/meta_data_utils.h"
#include "services/sdk/tolvane.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik::ad_reports {
namespace {

// In the order of AdKind.
constexpr const char* kFormats[] = {BKAdFormat::Interstitial, BKAdFormat::RewardedAd, BKAdFormat::Banner};

void Report(std::string_view event, const Params& params) {
  Tolvane::Event(event, MetaDataUtils::GetInstance().GetCurrentLevel(), params);
}

void LogRevenue(const AdImpressionData& impression) {
  TolvaneLog::Log("BKAdvertisementManager",
                  fmt::format("{} {} from {} paid {}", impression.adUnit, impression.instanceName, impression.adNetwork,
                              impression.revenue.value_or(0)));
  // Tests for presence, not amount, so a known price of 0 is still passed on.
  if (impression.revenue) LtvManager::GetInstance().UpdateRevenue(static_cast<float>(*impression.revenue));
}

}  // namespace

void RewardedTapped(RewardedAdCategory category, RewardedAdSource source, const std::string& item) {
  // The enumerators are sent by position, Booster as 2 for example, so reordering them would
  // change what the reports mean.
  Report("ad_placement_rewarded_ad_tapped", Params::New()
                                                .Set("category", static_cast<int>(category))
                                                .Set("source", static_cast<int>(source))
                                                .Set("item", item));
}

void InterstitialCalled(InterstitialAdSource source) {
  Report("ad_placement_interstitial_ad_show_called", Params::New().Set("source", static_cast<int>(source)));
}

void Shown(const AdUnit& unit) {
  // Banners are counted by neither line.
  if (unit.kind == AdKind::Interstitial) BriskoEventUtils::GetInstance().CountInterstitial();
  if (unit.kind == AdKind::Rewarded) BriskoEventUtils::GetInstance().CountRewarded();
}

void Paid(const AdUnit& unit, const std::string& network, double revenue) {
  // The kind is used as an unchecked index, so a new AdKind needs its entry in kFormats.
  AdImpressionData impression{
      .adNetwork = network, .instanceName = unit.id, .adUnit = kFormats[static_cast<int>(unit.kind)]};
  // Networks tell of an unknown price with a negative one.
  if (revenue >= 0 && std::isfinite(revenue)) impression.revenue = revenue;
  LogRevenue(impression);
}

}  // namespace brawnik::ad_reports
