/*
 * Plays an ad network with routines: Start, Load and Show each launch one that waits a frame and
 * then raises its signals. Load fills loaded_, from which Show takes full-screen ads, while a
 * banner stays there until DestroyBanner. rewardDue_ links a rewarded ad's routine to the
 * countdown and the close button.
 */
#include "platform/vendor/placeholder_ads.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace brawnik {

PlaceholderAds* PlaceholderAds::UseUnlessReplaced() {
  if (!FindService<AdMediation>()) Runtime::Current().Install<AdMediation, PlaceholderAds>();
  return dynamic_cast<PlaceholderAds*>(FindService<AdMediation>());
}

void PlaceholderAds::Start(bool) { Starting().Launch(*this); }

Routine PlaceholderAds::Starting() {
  co_await NextFrame();
  co_await Until([this] { return reachable; });
  started();
}

void PlaceholderAds::Load(const AdUnit& unit) { Loading(unit).Launch(*this); }

// The unit is taken by value because the routine runs on after Load has returned, when a reference
// might dangle.
Routine PlaceholderAds::Loading(AdUnit unit) {
  co_await NextFrame();
  if (!hasFill(unit)) {
    loadFailed(unit, "No fill");
    co_return;
  }
  loaded_.push_back(unit);
  loaded(unit);
}

bool PlaceholderAds::IsReady(const AdUnit& unit) const {
  return std::ranges::count(loaded_, unit) > 0 && hasFill(unit);
}

void PlaceholderAds::Show(const AdUnit& unit) {
  // Asked before the erase below, which would turn the answer to false.
  const bool ready = IsReady(unit);
  if (unit.kind == AdKind::Banner) {
    bannerShown_ = ready;
  } else {
    std::erase(loaded_, unit);
  }
  Showing(unit, ready).Launch(*this);
}

Routine PlaceholderAds::Showing(AdUnit unit, bool wasReady) {
  co_await NextFrame();
  if (!wasReady || failsToShow) {
    showFailed(unit, "The ad could not be played");
    co_return;
  }
  shown(unit);
  paid(unit, "Placeholder", revenuePerAd);
  if (unit.kind == AdKind::Rewarded) {
    rewardDue_ = Clock::RealTime() + kRewardedSeconds;
    // CloseRewarded empties rewardDue_, which makes the seconds left 0 and ends this wait. The
    // exchange then finds nothing, so a skipped ad raises closed without rewardEarned.
    co_await Until([this] { return SecondsToReward() <= 0; });
    if (std::exchange(rewardDue_, std::nullopt)) rewardEarned(unit);
  }
  if (unit.kind != AdKind::Banner) closed(unit);
}

void PlaceholderAds::DestroyBanner() {
  HideBanner();
  std::erase_if(loaded_, [](const AdUnit& unit) { return unit.kind == AdKind::Banner; });
}

float PlaceholderAds::SecondsToReward() const {
  return rewardDue_ ? static_cast<float>(*rewardDue_ - Clock::RealTime()) : 0;
}

}  // namespace brawnik
