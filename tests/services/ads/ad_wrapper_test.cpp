/*
 * Drives the advertisement wrapper against a placeholder network and compares the results it
 * reports with the units the network has shown. Time passes only through the test runtime, so each
 * test decides whether an ad is loading, running or over when the next call comes.
 */
#include <gmock/gmock.h>

#include "platform/vendor/placeholder_ads.h"
#include "services/ads/bk_advertisement_manager.h"
#include "services/sdk/ltv_manager.h"
#include "support/test_runtime.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using enum BKRewardedAdResult;

class AdWrapper : public testing::Test {
 protected:
  AdWrapper() {
    wrapper.rewardedAdResultCallback = [this](BKRewardedAdResult result) { results.push_back(result); };
    network.shown.Connect([this](const AdUnit& unit) { shown.push_back(unit.id); });
  }

  void Start() {
    wrapper.init(false);
    runtime.Frames(3);
  }
  bool ShowRewarded() { return wrapper.showRewardedVideo(RewardedAdCategory::Other, RewardedAdSource::Other, ""); }

  // Declared first, so that the runtime exists before the network and the wrapper are fetched and
  // goes away after the other members.
  TestRuntime runtime;
  PlaceholderAds& network = *PlaceholderAds::UseUnlessReplaced();
  BKAdvertisementManager& wrapper = BKAdvertisementManager::Instance();
  std::vector<BKRewardedAdResult> results;
  std::vector<std::string> shown;
};

TEST_F(AdWrapper, TellsAFinishedAdFromASkippedAndAFailedOne) {
  network.revenuePerAd = 0.25;
  Start();
  ShowRewarded();
  runtime.Run(3.2);
  ShowRewarded();
  // The first ad finished within 3.2 seconds; this one is closed at 2.8, before its end, and
  // counts as skipped.
  runtime.Run(2.8);
  network.CloseRewarded();
  runtime.Frames(3);
  network.failsToShow = true;
  ShowRewarded();
  runtime.Run(4);
  EXPECT_THAT(results, ElementsAre(Finished, Skipped, Failed));
  // Two ads at 0.25 each: the skipped one earns as well, the failed one does not.
  EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 0.5f);
}

TEST_F(AdWrapper, ShowsTheBestTierThatHasAnAdAndRetriesTheOthers) {
  bool highHasFill = false;
  network.hasFill = [&](const AdUnit& unit) { return highHasFill || !unit.id.ends_with("high"); };
  Start();
  wrapper.showInterstitial(InterstitialAdSource::Other);
  runtime.Run(200);
  highHasFill = true;
  // After 200 seconds of failures, the high tier must still be tried again within 65 seconds.
  runtime.Run(65);
  wrapper.showInterstitial(InterstitialAdSource::Other);
  runtime.Frames(2);
  EXPECT_THAT(shown, ElementsAre("interstitial-mid", "interstitial-high"));
}

TEST_F(AdWrapper, RefusesWhatItCannotServe) {
  EXPECT_FALSE(ShowRewarded()) << "before it has started";
  Start();
  EXPECT_TRUE(ShowRewarded());
  EXPECT_FALSE(ShowRewarded()) << "over another ad";
  EXPECT_FALSE(wrapper.showInterstitial(InterstitialAdSource::Other));
  runtime.Run(4);
  // The ad is already over, so a second report of its closing must not add a result. The refused
  // calls add none either.
  network.closed({AdKind::Rewarded, "rewarded-high"});
  network.hasFill = [](const AdUnit&) { return false; };
  EXPECT_FALSE(ShowRewarded()) << "without fill";
  EXPECT_THAT(results, ElementsAre(Finished));
}

TEST_F(AdWrapper, ABannerThatIsDestroyedWhileItLoadsNeverShows) {
  Start();
  wrapper.loadBanner(true);
  // No frame has run since the load was asked for, so it is still pending here.
  wrapper.destroyBanner();
  runtime.Frames(3);
  EXPECT_FALSE(network.IsBannerShown());
  wrapper.loadBanner(true);
  runtime.Frames(3);
  EXPECT_TRUE(network.IsBannerShown());
}

}  // namespace
}  // namespace brawnik
