/*
 * Connects to the mediation service's signals once, then keeps the full-screen units loaded: the
 * start, a failed load and the end of an ad all lead back to Load. A show request takes the first
 * ready tier in list order and marks a full-screen ad as running until its close or its failure
 * clears the mark. A reward earned in between is only noted, and decides the result that the
 * callback gets at the end. The banner follows two separate wishes, to be loaded and to be shown
 * once loaded, which the public banner calls set.
 */
#include "services/ads/bk_advertisement_manager.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/storage/assets.h"
#include "services/ads/ad_reports.h"
#include "services/sdk/mediation_version_reporter.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik {
namespace {

constexpr const char* kFilter = "BKAdvertisementManager";
// The wait after a failed load doubles this many times, up to 64 s.
constexpr int kMostRetryDoublings = 6;

AdMediation& Mediation() { return Service<AdMediation>(); }

}  // namespace

BKAdvertisementManager& BKAdvertisementManager::Instance() {
  // The scene is searched only while the handle is empty, and an object is made only when that
  // search finds none.
  if (!instance_) instance_ = Scene::FindComponent<BKAdvertisementManager>();
  if (!instance_) {
    instance_ = Scene::Root().AddChild(kFilter).Add<BKAdvertisementManager>(LoadAsset<AdUnits>("data/ad_units.json"));
  }
  return *instance_;
}

void BKAdvertisementManager::OnCreate() {
  Object().KeepAcrossScenes();
  if (units_.autoShow) StartMediation(false);
}

void BKAdvertisementManager::init(bool isDebugEnabled) {
  if (units_.autoShow) return TolvaneLog::LogError(kFilter, "Auto show is enabled, don't manual init.");
  StartMediation(isDebugEnabled);
}

void BKAdvertisementManager::StartMediation(bool isDebugEnabled) {
  // A second call leaves here, so the handlers are connected and the mediation is started once.
  if (std::exchange(starting_, true)) return;
  AdMediation& mediation = Mediation();
  mediation.started.Connect(*this, [this] { OnStarted(); });
  mediation.loaded.Connect(*this, std::bind_front(&BKAdvertisementManager::OnLoaded, this));
  mediation.loadFailed.Connect(*this, std::bind_front(&BKAdvertisementManager::OnLoadFailed, this));
  mediation.shown.Connect(*this, std::bind_front(&BKAdvertisementManager::OnAdShown, this));
  mediation.showFailed.Connect(*this, std::bind_front(&BKAdvertisementManager::OnShowFailed, this));
  // Nothing is paid out yet. OnClosed turns the flag into Finished or Skipped.
  mediation.rewardEarned.Connect(*this, [this](const AdUnit&) { rewardEarned_ = true; });
  mediation.closed.Connect(*this, std::bind_front(&BKAdvertisementManager::OnClosed, this));
  mediation.collapsed.Connect(*this, [this](const AdUnit& unit) { OnBriskoAdsAdCollapsedEvent(unit.id); });
  mediation.paid.Connect(*this, ad_reports::Paid);
  // Comes after the connections, so that a signal raised from within Start finds its handler.
  mediation.Start(isDebugEnabled);

  // Later, so that whoever made the wrapper has had its first frame in which to subscribe.
  After(0, [this] {
    MediationVersionReporter::ReportVersionsToCrashReporter();
    OnMobileAnalyticsInitializedEvent();
  });
}

void BKAdvertisementManager::OnStarted() {
  // Set before the event below goes out, because loadBanner drops a request while this is false
  // and a listener may call it at once.
  ready_ = true;
  for (const TieredUnit& tier : units_.rewarded) Load(tier.unit);
  for (const TieredUnit& tier : units_.interstitial) Load(tier.unit);
  OnBriskoAdsSdkInitializedEvent();
}

void BKAdvertisementManager::Load(const AdUnit& unit) {
  // A banner's retry can come due after destroyBanner. The banner is no longer wanted then, and
  // the retry ends here.
  if (unit.kind != AdKind::Banner || bannerWanted_) Mediation().Load(unit);
}

void BKAdvertisementManager::OnLoaded(const AdUnit& unit) {
  failedLoads_.erase(unit.id);
  if (unit.kind == AdKind::Banner && bannerShowsWhenLoaded_) Mediation().Show(unit);
}

void BKAdvertisementManager::OnLoadFailed(const AdUnit& unit, const std::string& reason) {
  // A unit without an entry starts at 0, so its first failure waits 2 s, the next 4, 8, 16 and 32,
  // and the sixth and later ones 64. A successful load erases the entry and starts the row anew.
  int& failures = failedLoads_[unit.id];
  failures = std::min(failures + 1, kMostRetryDoublings);
  // The unit is captured by value, since the reference may be gone when the delay is over.
  After(1 << failures, [this, unit] { Load(unit); });
  ReportFailure(unit, reason);
}

const TieredUnit* BKAdvertisementManager::FirstReady(const std::vector<TieredUnit>& tiers) const {
  // Before the mediation has started no tier counts as ready. The pointer returned leads into the
  // caller's list and holds only while that list is unchanged.
  const auto ready =
      std::ranges::find_if(tiers, [&](const auto& tier) { return ready_ && Mediation().IsReady(tier.unit); });
  return ready == tiers.end() ? nullptr : &*ready;
}

bool BKAdvertisementManager::showRewardedVideo(RewardedAdCategory category, RewardedAdSource source,
                                               const std::string& item) {
  // Reported before the readiness check, so a tap counts even when no ad follows.
  ad_reports::RewardedTapped(category, source, item);
  return ShowFirstReady(units_.rewarded, "showRewardedVideo");
}

bool BKAdvertisementManager::showInterstitial(InterstitialAdSource source) {
  ad_reports::InterstitialCalled(source);
  return ShowFirstReady(units_.interstitial, "showInterstitial");
}

bool BKAdvertisementManager::ShowFirstReady(const std::vector<TieredUnit>& tiers, const std::string& operation) {
  const TieredUnit* const best = FirstReady(tiers);
  if (!best || fullScreenShowing_) return false;
  TolvaneLog::Log(kFilter, operation + ", " + best->tier);
  // Both flags are set before Show, so that a notice raised from within it is not overwritten, and
  // a reward from an earlier ad does not carry over.
  fullScreenShowing_ = true;
  rewardEarned_ = false;
  Mediation().Show(best->unit);
  return true;
}

void BKAdvertisementManager::OnAdShown(const AdUnit& unit) {
  ad_reports::Shown(unit);
  if (unit.kind == AdKind::Interstitial) OnBriskoAdsInterstitialShownEvent();
  if (unit.kind == AdKind::Rewarded) OnBriskoAdsRewardedVideoShownEvent();
}

void BKAdvertisementManager::OnShowFailed(const AdUnit& unit, const std::string& reason) {
  // A banner that fails to show must not clear the mark of a full-screen ad that is still up.
  if (unit.kind != AdKind::Banner) EndFullScreenAd(unit, BKRewardedAdResult::Failed);
  ReportFailure(unit, reason);
}

void BKAdvertisementManager::OnClosed(const AdUnit& unit) {
  EndFullScreenAd(unit, rewardEarned_ ? BKRewardedAdResult::Finished : BKRewardedAdResult::Skipped);
  if (unit.kind == AdKind::Interstitial) OnBriskoAdsInterstitialDismissedEvent();
}

// A network that tells of one ad's end twice must not make it pay twice.
void BKAdvertisementManager::EndFullScreenAd(const AdUnit& unit, BKRewardedAdResult result) {
  // The mark is cleared before the callback runs, so the callback may itself ask for another ad.
  if (!std::exchange(fullScreenShowing_, false)) return;
  Load(unit);
  if (unit.kind == AdKind::Rewarded && rewardedAdResultCallback) rewardedAdResultCallback(result);
}

void BKAdvertisementManager::ReportFailure(const AdUnit& unit, const std::string& reason) {
  switch (unit.kind) {
    case AdKind::Interstitial:
      return OnBriskoAdsInterstitialFailedEvent({reason});
    case AdKind::Rewarded:
      return OnBriskoAdsRewardedVideoFailedEvent(unit.id, reason);
    case AdKind::Banner:
      return OnBriskoAdsAdFailedEvent(reason);
  }
}

void BKAdvertisementManager::loadBanner(bool autoShow) {
  // A request made before the start is dropped, not kept for later.
  if (!ready_) return;
  bannerWanted_ = true;
  bannerShowsWhenLoaded_ = autoShow;
  Load(units_.banner);
}

void BKAdvertisementManager::hideBanner() {
  // Cleared even when nothing is on screen, so that a banner still loading is not shown by
  // OnLoaded when it arrives.
  bannerShowsWhenLoaded_ = false;
  if (ready_) Mediation().HideBanner();
}

void BKAdvertisementManager::destroyBanner() {
  bannerWanted_ = bannerShowsWhenLoaded_ = false;
  if (ready_) Mediation().DestroyBanner();
}

}  // namespace brawnik
