#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/component.h"
#include "services/ads/ad_placement.h"
#include "services/ads/ad_units.h"

namespace brawnik {

struct BKAdError {
  std::string description;
};

// The publisher's ad wrapper over the AdMediation service. It keeps every unit loaded, shows the best paying one that
// is ready, shows one full-screen ad at a time, and hands each ad's revenue to the lifetime value.
class BKAdvertisementManager : public Component {
 public:
  // Found in the scene, or made on first use. It outlives scenes.
  static BKAdvertisementManager& Instance();

  explicit BKAdvertisementManager(AdUnits units) : units_(std::move(units)) {}

  void init(bool isDebugEnabled);

  bool isRewardedVideoAvailable() const { return FirstReady(units_.rewarded); }
  bool isInterstitialReady() const { return FirstReady(units_.interstitial); }

  // Both return false when they cannot serve the request; no notice and no result follows then.
  bool showRewardedVideo(RewardedAdCategory category, RewardedAdSource source, const std::string& item);
  bool showInterstitial(InterstitialAdSource source);

  void loadBanner(bool autoShow);
  void hideBanner();
  void destroyBanner();

  std::function<void(BKRewardedAdResult)> rewardedAdResultCallback;
  Signal<> OnBriskoAdsSdkInitializedEvent, OnMobileAnalyticsInitializedEvent;
  Signal<> OnBriskoAdsInterstitialShownEvent, OnBriskoAdsInterstitialDismissedEvent, OnBriskoAdsRewardedVideoShownEvent;
  Signal<const std::string&> OnBriskoAdsAdCollapsedEvent;  // the banner's unit
  Signal<const std::string&> OnBriskoAdsAdFailedEvent;     // why the banner failed
  Signal<const BKAdError&> OnBriskoAdsInterstitialFailedEvent;
  Signal<const std::string&, const std::string&> OnBriskoAdsRewardedVideoFailedEvent;  // the unit, and why

 private:
  void OnCreate() override;
  void StartMediation(bool isDebugEnabled);

  const TieredUnit* FirstReady(const std::vector<TieredUnit>& tiers) const;
  bool ShowFirstReady(const std::vector<TieredUnit>& tiers, const std::string& operation);
  void Load(const AdUnit& unit);
  void ReportFailure(const AdUnit& unit, const std::string& reason);
  void EndFullScreenAd(const AdUnit& unit, BKRewardedAdResult result);

  void OnStarted();
  void OnLoaded(const AdUnit& unit);
  void OnLoadFailed(const AdUnit& unit, const std::string& reason);
  void OnAdShown(const AdUnit& unit);
  void OnClosed(const AdUnit& unit);
  void OnShowFailed(const AdUnit& unit, const std::string& reason);

  static inline Handle<BKAdvertisementManager> instance_;

  AdUnits units_;
  bool starting_ = false, ready_ = false;
  bool fullScreenShowing_ = false, rewardEarned_ = false;
  bool bannerWanted_ = false, bannerShowsWhenLoaded_ = false;
  std::map<std::string, int> failedLoads_;  // in a row, by unit
};

}  // namespace brawnik
