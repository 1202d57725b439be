/*
 * Counts down to the next interstitial and shows it, by itself or when the player presses a marked
 * button. RunCountdown lowers interstitialAdTimer while no screen is open; once it has run out,
 * the countdown, a sale or a new item can lead to ShowInterstitialAd, which leaves the showing to
 * a routine one frame later. That routine refills the timer, and a refilled timer also ends a wait
 * for the player's press.
 */
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "services/ads/bk_advertisement_manager.h"
#include "services/game/sdk_manager.h"

namespace brawnik {

void SDKManager::RunCountdown() {
  const bool runs = PauseInterstitialJobs.empty() && isBriskoSDKInit && Level() >= ShowIntersitialsAfterLevel;
  if (AdBreakMode) AdBreakCounter->SetShown(runs);
  // The timer stays run out for the frame that a coming interstitial waits, which must not bring a second one.
  if (!runs || comingInterstitial_) return;

  if (interstitialAdTimer > 0) {
    interstitialAdTimer -= Clock::FrameTime();
    // With an interval of 45 seconds and 9 left, the fill is 1 - 9 / 45 = 0.8.
    AdTimerSlider->fill = 1 - interstitialAdTimer / interstialPerSecond;
  } else if (AdBreakMode) {
    // The exchange starts one wait only, since this branch can be reached in many frames before
    // the timer is refilled.
    if (!std::exchange(waitingForAdBreak, true)) Start(WaitForAdBreak());
  } else if (ShowIntersitialAfterTimeout && isInterstitialReady) {
    ShowInterstitialAd(InterstitialAdSource::Other);
  }
}

void SDKManager::SellButtonAction() { ShowInterstitialIfDue(ShowIntersitialAfterSell); }

void SDKManager::NewItemUnlockedAction(const Unlockable&) { ShowInterstitialIfDue(ShowIntersitialAfterNewItem); }

void SDKManager::ShowInterstitialIfDue(bool triggerEnabled) {
  if (isBriskoSDKInit && triggerEnabled && interstitialAdTimer <= 0) ShowInterstitialAd(InterstitialAdSource::Other);
}

void SDKManager::ShowInterstitialAd(InterstitialAdSource) {
  Log::Info("ShowInterstitialAd");
  // Without an ad there would be no dismissal to take the message down again.
  if (!isBriskoSDKInit || !isAdsEnabled || !isInterstitialReady) return;
  if (AdBreakMode) AdBreakMessage->Show();
  if (!comingInterstitial_) comingInterstitial_ = Start(ShowInterstitialNextFrame());
}

Routine SDKManager::ShowInterstitialNextFrame() {
  co_await NextFrame();
  // Refilled even when the show fails, so the next try comes a full interval later.
  interstitialAdTimer = interstialPerSecond;
  if (!BKAdvertisementManager::Instance().showInterstitial(InterstitialAdSource::Other)) AdBreakMessage->Hide();
  AdReadyCheckTimer = 0;
}

Routine SDKManager::WaitForAdBreak() {
  Log::Info("WaitForAdBreak");
  for (const Handle<ui::Button>& button : AdBreakButtons) {
    AdBreakIndicators.push_back(AdBreakIndicator.Make(button->Object()));
    button->clicked.Connect(*this, [this] { OnAdBreakButtonClicked(); });
  }
  while (waitingForAdBreak) {
    Log::Info(isInterstitialReady ? "isAvaible: True" : "isAvaible: False");
    for (const Handle<SceneObject>& marker : AdBreakIndicators) marker->SetShown(CanTakeAdBreak());
    // Something else, such as a rewarded ad, has refilled the timer, so no interstitial is due any
    // more.
    if (interstitialAdTimer > 0) {
      EndAdBreakWait();
      Log::Info("Cancel wait");
      co_return;
    }
    co_await NextFrame();
  }
}

void SDKManager::OnAdBreakButtonClicked() {
  if (!CanTakeAdBreak()) return;
  ShowInterstitialAd(InterstitialAdSource::Other);
  AdBreakCounter->Hide();
  EndAdBreakWait();
}

void SDKManager::EndAdBreakWait() {
  waitingForAdBreak = false;
  // The exchange empties the list, so the next wait begins without the markers of this one.
  for (const Handle<SceneObject>& marker : std::exchange(AdBreakIndicators, {})) marker->Destroy();
  for (const Handle<ui::Button>& button : AdBreakButtons) button->clicked.Disconnect(*this);
}

}  // namespace brawnik
