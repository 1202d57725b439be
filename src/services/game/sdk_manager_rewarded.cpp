/*
 * Runs a rewarded ad from request to callback. ShowRewardedAd pauses the interstitial countdown,
 * starts the ad and waits until RewardedAdResultCallback has put the outcome in _rewardedResult;
 * then it clears that state, refills the interstitial timer and tells the caller. rewardedShowing_
 * admits one ad at a time and marks whether a result is expected.
 */
#include "services/ads/bk_advertisement_manager.h"
#include "services/game/remote_config_manager.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr const char* kPauseJob = "RewardedAds";
// In the order of AdResult.
constexpr const char* kResultNames[] = {"Success", "Failed", "Skipped"};

}  // namespace

void SDKManager::RequestRewardedAd(std::string rewardedName, ResultCallback resultCallback,
                                   RewardedAdCategory category) {
  Start(ShowRewardedAd(std::move(rewardedName), std::move(resultCallback), category, RewardedAdSource::Other, ""));
}

Routine SDKManager::ShowRewardedAd(std::string rewardedName, ResultCallback resultCallback,
                                   RewardedAdCategory briskoAdCategory, RewardedAdSource briskoAdSource,
                                   std::string item) {
  // An empty std::function would throw when called below.
  if (!resultCallback) resultCallback = [](AdResult) {};
  Tolvane::Event("rw_TotalClick", Level());
  if (RemoteConfigManager::Instance->isAdminModeEnable || skipRewarded) {
    resultCallback(AdResult::Success);
    interstitialAdTimer = interstialPerSecond;
    co_return;
  }
  // A second request would otherwise be paid by the first one's ad.
  if (!isBriskoSDKInit || rewardedShowing_) {
    resultCallback(AdResult::Failed);
    co_return;
  }

  AddPauseJob(kPauseJob);
  // Set before the ad is started, so that a result arriving during that call is accepted.
  rewardedShowing_ = true;
  AdReadyCheckTimer = 0;
  if (!BKAdvertisementManager::Instance().showRewardedVideo(briskoAdCategory, briskoAdSource, item)) {
    // No ad was started, so the result is filled in here; the wait below would otherwise not end.
    _rewardedResult = {AdResult::Failed};
  }
  co_await Until([this] { return _rewardedResult.has_value(); });

  // All is released before the callback, which may throw or ask for the next ad.
  const AdResult result = std::exchange(_rewardedResult, std::nullopt)->result;
  rewardedShowing_ = false;
  interstitialAdTimer = interstialPerSecond;
  RemovePauseJob(kPauseJob);

  if (result == AdResult::Success) Tolvane::Event("rw_TotalSuccess", Level());
  resultCallback(result);
  // For example, a skipped ad named "shop" sends "rw_shop_Skipped".
  Tolvane::Event("rw_" + rewardedName + "_" + kResultNames[static_cast<int>(result)], Level());
}

void SDKManager::RewardedAdResultCallback(BKRewardedAdResult result) {
  // A stray result kept here would end the next request's wait before its ad has finished.
  if (!rewardedShowing_) return;
  if (result == BKRewardedAdResult::Finished) _rewardedResult = {AdResult::Success};
  if (result == BKRewardedAdResult::Failed) _rewardedResult = {AdResult::Failed};
  if (result == BKRewardedAdResult::Skipped) _rewardedResult = {AdResult::Skipped};
}

}  // namespace brawnik
