#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/vendor/ad_mediation.h"

namespace brawnik {

// Stands in for an ad network. A rewarded ad lasts three seconds, an interstitial closes at once, and a banner is
// simply on or off. It draws nothing: PlaceholderAdView shows its state.
class PlaceholderAds : public AdMediation, public Tracked {
 public:
  static constexpr float kRewardedSeconds = 3;

  // Installs the placeholder as the AdMediation service unless there is one. Null when that is a real network.
  static PlaceholderAds* UseUnlessReplaced();

  // What the network is like. A test may change these at any time.
  bool reachable = true;  // it does not start until this is set
  bool failsToShow = false;
  std::function<bool(const AdUnit&)> hasFill = [](const AdUnit&) { return true; };
  double revenuePerAd = 0;

  void Start(bool debugEnabled) override;
  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit& unit) const override;
  void Show(const AdUnit& unit) override;
  void HideBanner() override { bannerShown_ = false; }
  void DestroyBanner() override;

  bool IsBannerShown() const { return bannerShown_; }
  bool IsRewardedShowing() const { return rewardDue_.has_value(); }
  float SecondsToReward() const;
  // The player's close button: before the countdown's end it is a skip.
  void CloseRewarded() { rewardDue_.reset(); }

 private:
  Routine Starting();
  Routine Loading(AdUnit unit);
  Routine Showing(AdUnit unit, bool wasReady);

  std::vector<AdUnit> loaded_;
  std::optional<double> rewardDue_;  // real time
  bool bannerShown_ = false;
};

}  // namespace brawnik
