/*
 * Plays the game through rewarded ads, interstitials, ad breaks and the banner, and checks what
 * the player gets and what is reported. Most rewarded tests share a fixture at level 2 that
 * collects the results of direct requests, while others go through the game's buttons.
 * Interstitials are counted from the recorded events, so the tests compare running totals after
 * set stretches of game time. Pause jobs tie the two kinds of ad together, as a rewarded ad holds
 * one while it is pending.
 */
#include <gmock/gmock.h>

#include "core/items/map.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "platform/vendor/vendors.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SDKManager& Ads() { return *SDKManager::instance; }
int Interstitials() { return Tolvane::RecentEvents().Count("interstitial_shown"); }

// Keeps the rw_ events in their order, so a test can compare the whole sequence and notice an
// extra or missing one.
std::vector<std::string> RewardEvents() {
  std::vector<std::string> names = Tolvane::RecentEvents().Names();
  std::erase_if(names, [](const std::string& name) { return !name.starts_with("rw_"); });
  return names;
}

// The default level is the threshold itself; a test that passes 1 starts just below it.
Scenario WithInterstitials(int level = 2) {
  return ReturningPlayer().Undisturbed().AtLevel(level).WithRemote("ShowIntersitialsAfterLevel", "2");
}

class RewardedAds : public testing::Test {
 protected:
  // Asks the manager directly, without a button, so a request can be made even when the button
  // would not allow it.
  void Request() {
    Ads().RequestRewardedAd(
        "Test", [this](AdResult result) { results.push_back(result); }, RewardedAdCategory::Other);
  }

  Playtest game{ReturningPlayer().Undisturbed().AtLevel(2)};
  std::vector<AdResult> results;
};

TEST_F(RewardedAds, OnlyAFinishedAdBuysTheNextObject) {
  SkipAd(game, "WatchAdForNext");
  FailAd(game, "WatchAdForNext");
  EXPECT_EQ(GameManager::Level(), 2);
  WatchAd(game, "WatchAdForNext");
  EXPECT_EQ(GameManager::Level(), 3);

  const std::string placement = "rw_" + game.Game().CurrentMap->ItemGroup.SellectedItem->Id;
  // Each attempt logs a click and its outcome, but rw_TotalSuccess comes with the finished ad
  // alone.
  EXPECT_THAT(RewardEvents(),
              ElementsAre("rw_TotalClick", placement + "_Skipped", "rw_TotalClick", placement + "_Failed",
                          "rw_TotalClick", "rw_TotalSuccess", placement + "_Success"));
  // Two of the three attempts count as watched though one finished, so this is not a count of
  // rewards.
  EXPECT_THAT(Service<Vendors>().journals.socialNetwork.Names(),
              ElementsAre("Watched 1 Rewarded Video", "Watched 2 Rewarded Video"));
  EXPECT_THAT(Ads().PauseInterstitialJobs, IsEmpty());
}

TEST_F(RewardedAds, OneAdNeverPaysTwoRequests) {
  game.Run(1);
  Request();
  game.Run(1);
  Request();
  // Two requests, but a single entry: a second job under this name would need a second removal.
  EXPECT_THAT(Ads().PauseInterstitialJobs, ElementsAre("RewardedAds"));
  game.Run(10);
  // The overlapping requests get one failure and one success, and the failure is reported first.
  EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Success));
}

TEST_F(RewardedAds, WithoutFillARequestFailsAndTheButtonsWait) {
  game.Run(1);
  AdNetwork().hasFill = [](const AdUnit&) { return false; };
  Request();
  // The failure arrives within the call, as no time has passed since the request.
  EXPECT_THAT(results, ElementsAre(AdResult::Failed));
  EXPECT_THAT(Ads().PauseInterstitialJobs, IsEmpty());
  game.Run(1);
  EXPECT_FALSE(game.CanPress("WatchAdForNext"));
  EXPECT_TRUE(game.IsDisplayed("WatchAdForNext/Loading"));
}

TEST_F(RewardedAds, FailBeforeTheNetworkHasStarted) {
  // Cleared by hand to stand for a network that has not started. The click is still logged, but no
  // outcome is.
  Ads().isBriskoSDKInit = false;
  Request();
  EXPECT_THAT(results, ElementsAre(AdResult::Failed));
  EXPECT_THAT(RewardEvents(), ElementsAre("rw_TotalClick"));
  EXPECT_THAT(Ads().PauseInterstitialJobs, IsEmpty());
}

TEST_F(RewardedAds, AdminModeGrantsWithoutAnAd) {
  // The scenario is read again by Restart, so the change has no effect before it.
  game.scenario.WithRemote("admin_mode", "true");
  game.Restart();
  game.Run(1);
  game.Press("WatchAdForNext");
  EXPECT_EQ(GameManager::Level(), 3);
  EXPECT_EQ(Ads().WatchedRewardedAds(), 0);
  EXPECT_THAT(RewardEvents(), ElementsAre("rw_TotalClick"));
}

TEST(InterstitialAds, ComeOneAtATimeAndNotWhileAScreenIsOpen) {
  Playtest game{WithInterstitials()};
  game.Run(40);
  Ads().AddPauseJob("ObjectSkipOffer");
  // Added twice on purpose: the first removal must leave one job in place. If it cleared both, the
  // next 20 seconds would bring an ad.
  Ads().AddPauseJob("ObjectSkipOffer");
  game.Run(20);
  Ads().RemovePauseJob("ObjectSkipOffer");
  game.Run(20);
  Ads().RemovePauseJob("ObjectSkipOffer");
  // Time under a pause job does not count. Before it 40 seconds ran, so this makes 44 and still
  // shows nothing; two more make 46, and the ad comes.
  game.Run(4);
  EXPECT_EQ(Interstitials(), 0);
  game.Run(2);
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_EQ(Tolvane::RecentEvents().Count("ad_placement_interstitial_ad_show_called"), 1);
  EXPECT_TRUE(game.IsDisplayed("InterstitialAd"));

  game.Run(30);
  WatchAd(game, "WatchAdForNext");
  // Without the restart, the 30 seconds before the rewarded ad and these 44 would be more than
  // enough for a second interstitial.
  game.Run(44);
  EXPECT_EQ(Interstitials(), 1) << "a rewarded ad restarts the countdown";
}

TEST(InterstitialAds, CanWaitForASaleInstead) {
  Playtest game{WithInterstitials()
                    .WithRemote("ShowIntersitialAfterTimeout", "false")
                    .WithRemote("ShowIntersitialAfterSell", "true")};
  game.Run(1);
  game.Press("Sell");
  // The sale after one second was too early for an ad, and time alone brings none in this mode.
  // The next sale does.
  game.Run(60);
  EXPECT_EQ(Interstitials(), 0);
  game.Press("Sell");
  game.Run(1);
  EXPECT_EQ(Interstitials(), 1);
}

TEST(InterstitialAds, AnAdBreakWaitsForAMarkedButton) {
  Scenario start = WithInterstitials().WithRemote("AdBreakMode_IOS", "true");
  // The mode is set under an _IOS key, so the device has to be an iPhone before the game is built
  // from the scenario.
  start.settings.device = DeviceKind::IPhone;
  Playtest game{start};
  game.Run(30);
  EXPECT_TRUE(game.IsDisplayed("AdBreakCounter"));
  EXPECT_FALSE(game.IsDisplayed("AdBreakMarker"));
  game.Run(30);
  EXPECT_TRUE(game.IsDisplayed("Sell/AdBreakMarker"));
  EXPECT_EQ(Interstitials(), 0);

  // The first press shows the ad and takes the marker away; the second is a plain sale and leaves
  // the total at 1.
  for (int press = 0; press < 2; ++press) {
    game.Press("Sell");
    game.Run(1);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_FALSE(game.IsDisplayed("AdBreakMarker"));
    EXPECT_FALSE(game.IsDisplayed("AdBreakMessage"));
  }

  // Long enough for another break to fall due, so the sale below would show an ad if the rewarded
  // one had not called it off.
  game.Run(45);
  WatchAd(game, "WatchAdForNext");
  game.Frames(2);
  game.Press("Sell");
  game.Run(1);
  EXPECT_EQ(Interstitials(), 1) << "a rewarded ad calls the break off";
}

TEST(InterstitialAds, NoBreakIsAnnouncedWithoutAnAdToShow) {
  Scenario start =
      WithInterstitials().WithRemote("AdBreakMode_IOS", "true").WithRemote("ShowIntersitialAfterSell", "true");
  start.settings.device = DeviceKind::IPhone;
  Playtest game{start};
  AdNetwork().hasFill = [](const AdUnit&) { return false; };
  game.Run(60);
  game.Press("Sell");
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("AdBreakMessage"));
}

TEST(AdLevels, TheBannerAndTheCountdownStartWithTheirLevel) {
  Playtest game{WithInterstitials(1).WithMoney(1000)};
  // Well past the countdown seen above, so it is the level that holds the ads back. Buying the
  // next object then reaches level 2.
  game.Run(60);
  EXPECT_FALSE(game.IsDisplayed("BannerAd"));
  EXPECT_EQ(Interstitials(), 0);
  game.Press("BuyNext");
  game.Run(1);
  EXPECT_TRUE(game.IsDisplayed("BannerAd"));
  EXPECT_EQ(game.Find("BannerArea").Get<ui::Widget>()->ScreenRect(), (Rect{{0, 0}, {720, 90}}));
  Ads().HideBanner();
  game.Frames();
  EXPECT_FALSE(game.IsDisplayed("BannerArea"));
}

TEST(AdReports, TellOfAnUpdateAndAPlayTimeMilestoneOnce) {
  Scenario start = ReturningPlayer().Undisturbed().WithStored("GameVersion", "0.9");
  // 290 stored seconds and the 16 played below make 306, just past the five minutes of the
  // milestone.
  start.preparations.push_back([] { Store::SetFloat("TotalTimeSpentInGame", 290); });
  Playtest game{start};
  // The second pass follows a restart, and neither report may come again.
  for (const int expected : {1, 0}) {
    game.Run(16);
    const Vendors::Journals& journals = Service<Vendors>().journals;
    EXPECT_EQ(journals.mobileAnalytics.Count("App_Update"), expected);
    EXPECT_EQ(journals.mobileAnalytics.Count("OS_Update"), 0);
    EXPECT_EQ(journals.socialNetwork.Count("Time Spent in App 5 min"), expected);
    game.Restart();
  }
}

}  // namespace
}  // namespace brawnik
