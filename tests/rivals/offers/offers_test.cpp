/*
 * Plays the game's offers from showing to reward. Each test builds a Scenario, lets a Playtest run
 * time forward and press buttons by name, then compares labels, money, muscle and what was stored.
 * SkipAd stands for an ad broken off, which must pay nothing, and WatchAd for a finished one.
 * Several tests also call a handler directly, past the button, to show that a reward is paid once,
 * and use Restart or Crash to show that it was saved.
 */
#include <gmock/gmock.h>

#include "core/items/map.h"
#include "platform/storage/store.h"
#include "rivals/offers/multiplied_sell.h"
#include "rivals/offers/offline_muscle_ui.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Unlockable& LiftObjectAt(int position) { return *Playtest::Game().CurrentMap->ItemGroup.items.at(position); }

// No lift changes the muscle under a test's hands.
Scenario Resting(int level) {
  return ReturningPlayer().Undisturbed().AtLevel(level).WithRemote("idleClickTime", "1e6");
}

Scenario WithMultiplier() {
  return Resting(3).WithRemote("MultipliedSellEnabled", "true").WithRemote("ShowMultipliedSellAfterDelay", "1");
}

TEST(WatchAdButtons, WaitForTheirLevelAndAnAdAndSayTheRemoteFreeLabel) {
  {
    Playtest game{Resting(1)};
    game.Run(1);
    EXPECT_FALSE(game.IsDisplayed("WatchAdForNext"));
  }
  Playtest game{Resting(2).WithRemote("FreeButtonText", "WATCH")};
  game.Run(1);
  EXPECT_EQ(game.Text("WatchAdForNext"), "WATCH");
  AdNetwork().hasFill = [](const AdUnit&) { return false; };
  game.Run(1);
  EXPECT_FALSE(game.CanPress("WatchAdForNext"));
  EXPECT_TRUE(game.IsDisplayed("WatchAdForNext/Icon/Loading"));
}

// With a timer of 1 each showing leaves untaken. The factor climbs by one up to 5 and stays there,
// except that the ninth showing offers 10. The restart after the second checks both counters: a
// lost factor would give 2X next, a lost count would move the 10X to the eleventh.
TEST(SellMultiplier, RisesWhileUntakenAcrossARestartAndEveryNinthIsBig) {
  Playtest game{WithMultiplier().WithMuscle(1000).WithRemote("SellMultiplierTimer", "1")};
  std::vector<std::string> labels;
  for (int showing = 1; showing <= 10; ++showing) {
    game.RunUntilDisplayed("SellMultiplied");
    labels.push_back(game.Text("SellMultiplied"));
    // Without this wait the next pass would find the same showing still up and record its label
    // twice.
    game.RunUntil([&] { return !game.IsDisplayed("SellMultiplied"); });
    if (showing == 2) game.Restart();
  }
  EXPECT_THAT(labels, ElementsAre("2X SELL", "3X SELL", "4X SELL", "5X SELL", "5X SELL", "5X SELL", "5X SELL",
                                  "5X SELL", "10X SELL", "5X SELL"));
}

// The stored 3 was the last factor, so this offer is 4X and pays 1000 x 4.
TEST(SellMultiplier, PaysOnceForAFinishedAdAndStartsOver) {
  Playtest game{WithMultiplier().WithMuscle(1000).WithStored("LastMultipliedSellMultiplier", 3)};
  SkipAd(game, "SellMultiplied");
  EXPECT_EQ(game.Game().TotalCurrency(), 0);
  WatchAd(game, "SellMultiplied");
  UIManager::instance->MultipliedSellButton->OnClick();
  game.Run(5);
  EXPECT_EQ(game.Game().TotalCurrency(), 4000);
  EXPECT_EQ(Tolvane::RecentEvents().Count("rw_SellMultiplier"), 1);
  EXPECT_EQ(game.Text("SellMultiplied"), "2X SELL");
}

// Zero makes the big offer due at once, with a factor of -3. The payout is held at the plain
// price, so 1000 muscle still brings 1000.
TEST(SellMultiplier, NeverPaysLessThanAPlainSale) {
  Playtest game{WithMultiplier()
                    .WithMuscle(1000)
                    .WithStored("MultipliedSellBigOfferAfter", 0)
                    .WithRemote("SellMultiplierBigOffer", "-3")};
  WatchAd(game, "SellMultiplied");
  EXPECT_EQ(game.Game().TotalCurrency(), 1000);
}

TEST(SellMultiplier, ComesAtHalfThePriceWaitsForAnAdAndLeavesWithThePurchase) {
  Playtest game{WithMultiplier().WithRemote("ShowMultipliedSellAfterDelay", "45")};
  const double price = LiftObjectAt(4).GetCost();
  game.Game().SetTotalCurrency(price / 2 - 1);
  game.Run(2);
  EXPECT_FALSE(game.IsDisplayed("SellMultiplied"));
  // Muscle sells for 1 each, so this one closes the gap: price / 2 - 1 in money plus 1 makes half
  // the price.
  game.Player().SetMuscle(1);
  AdNetwork().hasFill = [](const AdUnit&) { return false; };
  game.Run(60);
  EXPECT_TRUE(game.IsDisplayed("SellMultiplied"));

  game.Game().SetTotalCurrency(price);
  game.Frames();
  game.Press("BuyNext");
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("SellMultiplied"));
}

Scenario WithSkips(const std::string& entries) {
  return Resting(7).WithRemote("Garden_Data_V1", R"({"ObjectSkipOffers": [)" + entries + "]}");
}

// An offer after object n hands over n + 1 and n + 2 for one ad, so the second must itself cost
// one ad.
TEST(ObjectSkip, EveryShippedOneLeadsToAnObjectOfOneAd) {
  Playtest game;
  for (const auto& offer : game.Game().CurrentMap->ObjectSkipOffers) {
    EXPECT_EQ(LiftObjectAt(offer.ShowAfterItemUnlocked + 2).RequiredAdsToUnlock, 1) << "offer " << offer.OfferNumber;
  }
}

TEST(ObjectSkip, UnlocksTwoObjectsForAFinishedAd) {
  Playtest game{
      WithSkips(R"({"OfferNumber": 1, "ShowAfterItemUnlocked": -1}, {"OfferNumber": 2, "ShowAfterItemUnlocked": 91},
      {"OfferNumber": 3, "ShowAfterItemUnlocked": 6}, {"OfferNumber": 4, "ShowAfterItemUnlocked": 7, "Timer": 30})")};
  // Time outside idle play must not count. If it did, 10 + 29 would pass the Timer of 30 and the
  // offer would be up at the first check.
  game.Game().inIdle = false;
  game.Run(10);
  game.Game().inIdle = true;
  game.Run(29);
  EXPECT_FALSE(game.IsDisplayed("ObjectSkip"));
  game.Run(2);
  EXPECT_EQ(game.Text("OfferedName"), LiftObjectAt(9).Id);
  SkipAd(game, "TakeObjectSkip");
  EXPECT_FALSE(LiftObjectAt(8).Unlocked());

  WatchAd(game, "TakeObjectSkip");
  EXPECT_FALSE(game.IsDisplayed("ObjectSkip"));
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, IsEmpty());
  EXPECT_EQ(Tolvane::RecentEvents().Count("rw_WeightUnlock_Success"), 1);
  // A crash right after the ad shows that both unlocks were stored at once and did not wait for an
  // orderly quit.
  game.Crash();
  EXPECT_TRUE(LiftObjectAt(8).Unlocked());
  EXPECT_EQ(GameManager::Level(), 9);
}

TEST(ObjectSkip, ComesEarlyAtHalfThePriceAndOnlyOnce) {
  Playtest game{WithSkips(R"({"ShowAfterItemUnlocked": 7, "Timer": 1000, "MoneyHalvedToNextObject": true})")};
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("ObjectSkip"));
  game.Game().SetTotalCurrency(LiftObjectAt(9).GetCost() / 2);
  game.Run(3);
  game.Press("ObjectSkipClose");
  game.Restart();
  game.Run(3);
  EXPECT_FALSE(game.IsDisplayed("ObjectSkip"));
}

class OfflineEarnings : public testing::Test {
 protected:
  // Value() is a percentage of the muscle held: 10 would give 100 of the 1000 that the scenario
  // below starts with.
  float Share() const { return 1000 * game.Player().OfflineIncomeUpgrade->Value() / 100; }

  Playtest game{Resting(3).WithMuscle(1000).WithRemote("offline_muscle_min_seconds", "60")};
};

TEST_F(OfflineEarnings, NeedTheMinimumAbsenceAndAreOfferedOnce) {
  // A clock set back by an hour and 55 seconds away both fall short of the 60. The row that brings
  // the offer comes last because the rest of the test collects it.
  for (const auto& [away, shown] : {std::pair{-3600, false}, {55, false}, {60, true}}) {
    game.Restart(away);
    game.Run(1);
    EXPECT_EQ(game.IsDisplayed("OfflineEarnings"), shown) << away;
  }
  const float expected = 1000 + Share();
  game.Press("CollectOffline");
  UIManager::instance->offlineMuscleUI->Collect();
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("OfflineEarnings"));
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, IsEmpty());
  game.Crash();
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("OfflineEarnings"));
  EXPECT_EQ(game.Player().Muscle(), expected);
}

TEST_F(OfflineEarnings, AnAdTriplesTheCappedAmount) {
  game.scenario.WithRemote("MaxOfflineMuscle", "20");
  game.Restart(86400);
  SkipAd(game, "TripleOffline");
  EXPECT_EQ(game.Text("OfflineMuscle"), "20 MUSCLE");
  StartAd(game, "TripleOffline");
  // Collecting while the ad plays must not pay as well: 1000 + 3 x 20 is 1060, and a plain 20 on
  // top would make 1080.
  UIManager::instance->offlineMuscleUI->Collect();
  FinishAd(game);
  EXPECT_EQ(game.Player().Muscle(), 1060);
}

TEST_F(OfflineEarnings, ADamagedRecordIsSetAside) {
  // The crash makes the next start read this text as it stands. It is moved to a key of its own,
  // and no earnings are offered.
  Store::SetText("OfflineEarn", R"({"closeTime": "yesterday"})");
  game.Frames();
  game.Crash();
  EXPECT_FALSE(game.IsDisplayed("OfflineEarnings"));
  EXPECT_TRUE(Store::Has("OfflineEarn_Damaged"));
}

}  // namespace
}  // namespace brawnik
