#pragma once

#include <string>

#include "platform/vendor/ad_mediation.h"
#include "services/ads/ad_placement.h"

// What the ad wrapper tells the publisher's SDK.
namespace brawnik::ad_reports {

void RewardedTapped(RewardedAdCategory category, RewardedAdSource source, const std::string& item);
void InterstitialCalled(InterstitialAdSource source);
void Shown(const AdUnit& unit);
void Paid(const AdUnit& unit, const std::string& network, double revenue);

}  // namespace brawnik::ad_reports
