#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/signal.h"
#include "platform/scene/template.h"
#include "services/ads/ad_placement.h"

namespace brawnik {

class Unlockable;
namespace ui {
class Button;
class Image;
}  // namespace ui

// The game's ad manager. It paces interstitials, loads the banner, counts ads and play time, and runs the one routine
// behind every watch-ad button. It outlives the scene that made it.
class SDKManager : public Component {
 public:
  struct RewardedResult {
    enum class Result { Success, Failed, Skipped };
    Result result;
  };
  using ResultCallback = std::function<void(RewardedResult::Result)>;

  static inline Handle<SDKManager> instance;

  // Set by the scene.
  Handle<SceneObject> BannerCanvas, AdBreakCounter, AdBreakMessage;
  Handle<ui::Image> AdTimerSlider;
  std::vector<Handle<ui::Button>> AdBreakButtons;
  Template<> AdBreakIndicator;
  bool isAdsEnabled = true;   // interstitials
  bool skipRewarded = false;  // every rewarded request succeeds without an ad

  // Remote values, read at creation.
  float interstialPerSecond = 45;
  bool ShowIntersitialAfterNewItem = false;
  bool ShowIntersitialAfterTimeout = true;
  bool ShowIntersitialAfterSell = false;
  int ShowIntersitialsAfterLevel = 2;
  int ShowRewardedButtonsAfterLevel = 3;
  int ShowBannerAfterLevel = 2;
  bool AdBreakMode = false;  // the player starts a due interstitial, by pressing a marked button

  bool isBriskoSDKInit = false;
  bool IsRewardedAvaible = false;
  float interstitialAdTimer = 0;

  // The open screens, one entry an opening. While there is any, the countdown stands still.
  std::vector<std::string> PauseInterstitialJobs;
  void AddPauseJob(std::string name) { PauseInterstitialJobs.push_back(std::move(name)); }
  void RemovePauseJob(std::string_view name);

  // Calls back exactly once, maybe before its first wait. Grant the reward only on Success.
  Routine ShowRewardedAd(std::string rewardedName, ResultCallback resultCallback, RewardedAdCategory briskoAdCategory,
                         RewardedAdSource briskoAdSource, std::string item);
  // Starts ShowRewardedAd on this manager, so that it ends whatever becomes of the button.
  void RequestRewardedAd(std::string rewardedName, ResultCallback resultCallback, RewardedAdCategory category);

  void ShowInterstitialAd(InterstitialAdSource source);
  // The two moments besides the countdown's end at which a due interstitial may be shown.
  void SellButtonAction();
  void NewItemUnlockedAction(const Unlockable& obj);
  void HideBanner();

  int WatchedRewardedAds() const;
  int WatchedInterstitialAds() const;
  float TotalTimeSpentInGame() const;

  // For a host that starts the social-network SDK.
  static void OnHideEngine(bool isGameShown);
  static void OnSocialSdkInitialized();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static int Level();
  void ConnectWrapper();
  void ReadRemotes();
  void BriskoSDKInit();
  Routine LoadBanner();
  void PollReadiness();

  void RewardedAdResultCallback(BKRewardedAdResult result);

  void RunCountdown();
  void ShowInterstitialIfDue(bool triggerEnabled);
  Routine ShowInterstitialNextFrame();
  Routine WaitForAdBreak();
  bool CanTakeAdBreak() const { return PauseInterstitialJobs.empty() && isInterstitialReady; }
  void OnAdBreakButtonClicked();
  void EndAdBreakWait();

  void CountPlayTime();
  void ReportInterstitialShown();
  void ReportRewardedShown();
  static void ReportUpdates();

  std::optional<RewardedResult> _rewardedResult;
  bool isInterstitialReady = false;
  float AdReadyCheckTimer = 0;
  double lastTime = 0;
  bool waitingForAdBreak = false;
  std::vector<Handle<SceneObject>> AdBreakIndicators;
  bool rewardedShowing_ = false;
  Running comingInterstitial_;
};

using AdResult = SDKManager::RewardedResult::Result;

}  // namespace brawnik
