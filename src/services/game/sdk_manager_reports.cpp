/*
 * Keeps the stored totals of watched ads and play time, and reports chosen values of them to the
 * analytics services. Each ad report raises its total first and then reads it back, so that the
 * milestone check sees the new count. ReportUpdates compares the app and system versions with the
 * ones stored before.
 */
#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "platform/device/device_facts.h"
#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "platform/vendor/vendors.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr const char* kRewardedKey = "WatchedRewardedAds";
constexpr const char* kInterstitialKey = "WatchedInterstitialAds";
constexpr const char* kPlayTimeKey = "TotalTimeSpentInGame";
constexpr float kPlayTimeStep = 5;

void ReportIfMilestone(int count, std::initializer_list<int> milestones, const char* kind) {
  // Only an exact hit is reported: of {3, 5, 7, 10}, counts 3 and 5 send an event and count 4
  // sends none.
  if (std::ranges::count(milestones, count) > 0) {
    Service<Vendors>().socialNetwork->LogAppEvent(fmt::format("Watched {} {} Video", count, kind));
  }
}

// The first start is no update.
void ReportIfChanged(const std::string& key, const std::string& current, const char* event) try {
  const std::string stored = Store::GetText(key, current);
  if (Store::Has(key)) Log::Info(key + ": " + stored);
  // Stored before the event goes out, so an exception while sending does not bring the same event
  // again at the next start.
  Store::SetText(key, current);
  if (stored == current) return;
  Service<Vendors>().mobileAnalytics->LogEvent(event, "Version", current);
  Log::Info(event);
} catch (const std::exception& error) {
  Log::Error(error.what());
}

}  // namespace

int SDKManager::WatchedRewardedAds() const { return Store::GetInt(kRewardedKey); }
int SDKManager::WatchedInterstitialAds() const { return Store::GetInt(kInterstitialKey); }
float SDKManager::TotalTimeSpentInGame() const { return Store::GetFloat(kPlayTimeKey); }

void SDKManager::CountPlayTime() {
  if (Clock::GameTime() - lastTime <= kPlayTimeStep) return;
  lastTime = Clock::GameTime();
  // A step adds exactly 5 even if slightly more time has passed, so the total moves in whole steps
  // and meets 5 * 60 = 300 exactly in the comparison below.
  const float total = TotalTimeSpentInGame() + kPlayTimeStep;
  Store::SetFloat(kPlayTimeKey, total);
  for (const int minutes : {5, 10, 15, 20}) {
    if (total == minutes * 60)
      Service<Vendors>().socialNetwork->LogAppEvent(fmt::format("Time Spent in App {} min", minutes));
  }
}

void SDKManager::ReportInterstitialShown() {
  Tolvane::Event("interstitial_shown", Level());
  // Adding 1.0 makes the sum a double, which cannot overflow at the largest int before Saturate
  // turns it back into one.
  Store::SetInt(kInterstitialKey, Saturate<int>(WatchedInterstitialAds() + 1.0));
  ReportIfMilestone(WatchedInterstitialAds(), {3, 5, 7, 10}, "Fullscreen");
}

void SDKManager::ReportRewardedShown() {
  Tolvane::Event("rewarded_shown", Level());
  Store::SetInt(kRewardedKey, Saturate<int>(WatchedRewardedAds() + 1.0));
  ReportIfMilestone(WatchedRewardedAds(), {1, 2, 3, 5}, "Rewarded");
  Service<Vendors>().mobileAnalytics->LogEvent("Watched Rewarded", "Level", Level());
}

void SDKManager::ReportUpdates() {
  Log::Info("The analytics SDK is initialized");
  ReportIfChanged("GameVersion", DeviceFacts::AppVersion(), "App_Update");
  ReportIfChanged("OSVersion", Service<DeviceFacts>().operatingSystem, "OS_Update");
}

}  // namespace brawnik
