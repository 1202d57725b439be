/*
 * Ties the ad wrapper to the game: its notices reach the canvases, the log and the reports, and
 * the remote ad settings are read into fields. Once the wrapper has started, a routine brings in
 * the banner when the player's level allows it, and the frame loop refreshes the readiness flags
 * on a timer. Setup happens only in the copy that becomes the instance.
 */
#include "services/game/sdk_manager.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "platform/device/device_facts.h"
#include "platform/device/display.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/single_instance.h"
#include "platform/vendor/vendors.h"
#include "services/ads/bk_advertisement_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr int kFrameRate = 60;
constexpr float kPollSeconds = 0.5f;

}  // namespace

int SDKManager::Level() { return GameManager::Level(); }

void SDKManager::OnCreate() {
  // A copy that does not become the instance stops here, before it can connect to the wrapper.
  if (!BecomeInstance(instance, *this)) return;
  Object().KeepAcrossScenes();
  Service<Display>().framesPerSecond = kFrameRate;
  ConnectWrapper();
  BannerCanvas->Hide();
  ReadRemotes();
  // Set after ReadRemotes, so that the first countdown already uses the remote interval.
  interstitialAdTimer = interstialPerSecond;
}

void SDKManager::ConnectWrapper() {
  BKAdvertisementManager& wrapper = BKAdvertisementManager::Instance();
  wrapper.init(false);
  wrapper.OnBriskoAdsSdkInitializedEvent.Connect(*this, [this] { BriskoSDKInit(); });
  // This is a single function and not a signal, so setting it replaces whatever was set before.
  wrapper.rewardedAdResultCallback = WhileAlive(*this, std::bind_front(&SDKManager::RewardedAdResultCallback, this));
  wrapper.OnBriskoAdsInterstitialShownEvent.Connect(*this, [this] { ReportInterstitialShown(); });
  wrapper.OnBriskoAdsRewardedVideoShownEvent.Connect(*this, [this] { ReportRewardedShown(); });
  wrapper.OnBriskoAdsInterstitialDismissedEvent.Connect(*this, [this] { AdBreakMessage->Hide(); });
  wrapper.OnBriskoAdsAdCollapsedEvent.Connect(*this, [this](const std::string&) { AdBreakMessage->Hide(); });
  // Logging is enough, because the wrapper retries a failed load by itself.
  wrapper.OnBriskoAdsAdFailedEvent.Connect(*this, [](const std::string& why) { Log::Info("AdFailedEvent " + why); });
  wrapper.OnBriskoAdsInterstitialFailedEvent.Connect(*this, [this](const BKAdError& error) {
    Log::Info("InterstitialFailedEvent " + error.description);
    AdBreakMessage->Hide();  // no dismissal will come to do it
  });
  // A failed show has by now reached the result callback as Failed. A failed load gives no result,
  // as no ad was running.
  wrapper.OnBriskoAdsRewardedVideoFailedEvent.Connect(*this, [](const std::string& unit, const std::string& why) {
    Log::Info("RewardedVideoFailedEvent " + unit + " " + why);
  });
}

void SDKManager::ReadRemotes() {
  // Each platform has its own key, and on any other platform the mode stays off.
  AdBreakMode = (DeviceFacts::IsAndroid() && RemoteConfig::GetBool("AdBreakMode_Android", false)) ||
                (DeviceFacts::IsIPhone() && RemoteConfig::GetBool("AdBreakMode_IOS", false));
  ShowRewardedButtonsAfterLevel = RemoteConfig::GetInt("ShowRewardedButtonsAfterLevel", 2);
  interstialPerSecond = RemoteConfig::GetFloat("interstialPerSecond", 45);
  ShowIntersitialAfterNewItem = RemoteConfig::GetBool("ShowIntersitialAfterNewItem", false);
  ShowIntersitialAfterTimeout = RemoteConfig::GetBool("ShowIntersitialAfterTimeout", true);
  ShowIntersitialAfterSell = RemoteConfig::GetBool("ShowIntersitialAfterSell", false);
  ShowIntersitialsAfterLevel = RemoteConfig::GetInt("ShowIntersitialsAfterLevel", 2);
  ShowBannerAfterLevel = RemoteConfig::GetInt("ShowBannerAfterLevel", 2);
}

void SDKManager::OnFirstFrame() {
  // The wrapper puts this event off after its start, which leaves time to connect here.
  BKAdvertisementManager::Instance().OnMobileAnalyticsInitializedEvent.Connect(*this, ReportUpdates);
}

void SDKManager::OnFrame() {
  PollReadiness();
  RunCountdown();
  CountPlayTime();
}

void SDKManager::BriskoSDKInit() {
  isBriskoSDKInit = true;
  Log::Info("BriskoSDKInit");
  // Started only now, because loadBanner ignores a call made before the wrapper is ready.
  Start(LoadBanner());
}

void SDKManager::PollReadiness() {
  // The timer also runs down, even below zero, while the SDK has not started, so the first poll
  // need not wait a full interval afterwards. From then on the flags can be up to about half a
  // second old, and a show call may still return false.
  if (!isBriskoSDKInit || AdReadyCheckTimer > 0) {
    AdReadyCheckTimer -= Clock::FrameTime();
    return;
  }
  const BKAdvertisementManager& wrapper = BKAdvertisementManager::Instance();
  IsRewardedAvaible = wrapper.isRewardedVideoAvailable();
  isInterstitialReady = wrapper.isInterstitialReady();
  AdReadyCheckTimer = kPollSeconds;
}

Routine SDKManager::LoadBanner() {
  // The level and the threshold are read anew at each check, so the banner can come in during
  // play.
  co_await Until([this] { return Level() >= ShowBannerAfterLevel; });
  BKAdvertisementManager::Instance().loadBanner(true);
  BannerCanvas->Show();
  Log::Info("loadBanner");
}

void SDKManager::HideBanner() {
  BKAdvertisementManager::Instance().hideBanner();
  // Hiding alone leaves the banner wanted, and a failed load would go on being retried. Destroying
  // withdraws that wish too.
  BKAdvertisementManager::Instance().destroyBanner();
  BannerCanvas->Hide();
}

void SDKManager::RemovePauseJob(std::string_view name) {
  // Takes out one entry at most and ignores an unknown name, so removing a job twice is harmless.
  // Should a name be listed twice, the second entry stays.
  const auto job = std::ranges::find(PauseInterstitialJobs, name);
  if (job != PauseInterstitialJobs.end()) PauseInterstitialJobs.erase(job);
}

// Showing the game again sets the scale to 1, whatever it was before the game was hidden.
void SDKManager::OnHideEngine(bool isGameShown) { Clock::SetTimeScale(isGameShown ? 1 : 0); }

void SDKManager::OnSocialSdkInitialized() {
  SocialNetwork& network = *Service<Vendors>().socialNetwork;
  if (!network.IsInitialized()) return Log::Info("Failed to initialize the social-network SDK");
  network.ActivateApp();
}

}  // namespace brawnik
