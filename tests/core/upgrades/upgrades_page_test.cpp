/*
 * Checks the upgrades page from the purchase to its effect on the running game. Most tests play a
 * scenario whose remote table sets small round prices and values, so sums of money and multipliers
 * can be worked out by hand. They press the page's buttons, then compare the texts, the player's
 * values, the stored records and the reported transactions.
 */
#include <gmock/gmock.h>

#include "core/upgrades/upgrade.h"
#include "platform/storage/records.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::ElementsAre;

// Two levels each, at 100 and 200.
Scenario Customer(double money) {
  // Prices[n] is what the step from level n to n + 1 costs, and Values[n] is the worth of level n.
  // Values thus has one entry more than there are levels to buy: Earning starts at 1, and its
  // first purchase, for 100, makes it 1.5.
  return ReturningPlayer().Undisturbed().AtLevel(3).WithMoney(money).WithoutIdleLifts().WithRemote("Upgrades",
                                                                                                   R"({"upgrades": [
      {"UpgradeName": "Lift Speed", "MaxLevel": 2, "Prices": [100, 200], "Values": [1, 0.5, 0.25]},
      {"UpgradeName": "Earning", "MaxLevel": 2, "Prices": [100, 200], "Values": [1, 1.5, 1.75]},
      {"UpgradeName": "Offline Income", "MaxLevel": 2, "Prices": [100, 200], "Values": [5, 10, 20]}]})");
}

void OpenPage(Playtest& game) {
  game.Run(1);
  game.Press("Upgrades");
}

void Buy(Playtest& game, const std::string& upgrade) {
  OpenPage(game);
  game.Press("Buy " + upgrade);
  // The page is closed again so that the taps that follow reach the lift.
  game.Press("UpgradesPageClose");
}

float MuscleFromTapping(Playtest& game) {
  const float before = game.Player().Muscle();
  game.TapFor(4, 15);
  // The extra second lets a lift begun by the last taps still count.
  game.Run(1);
  return game.Player().Muscle() - before;
}

TEST(UpgradesPage, APurchaseIsPaidReportedAndKept) {
  // Pays for the first level at 100 and leaves 150, too little for the second at 200.
  Playtest game{Customer(250)};
  OpenPage(game);
  game.Press("Buy Earning");
  EXPECT_EQ(game.Text("Money"), "150");
  EXPECT_EQ(game.Text("Earning Value"), "1.50");
  EXPECT_EQ(game.Text("Earning Next"), "1.75");
  EXPECT_FALSE(game.CanPress("Buy Earning"));
  EXPECT_THAT(Tolvane::RecentTransactions().Details("Upgrade"), ElementsAre("level 3, Money 100, final 150"));
  EXPECT_EQ(Tolvane::RecentEvents().Count("Upgrade_Earning"), 1);

  // The purchase must already be stored when the game crashes. The badge then counts what 150 can
  // buy: the first levels of the other two upgrades.
  game.Crash();
  EXPECT_EQ(game.Player().MuscleMultiplier, 1.5f);
  EXPECT_EQ(game.Text("UpgradesBadge"), "2");
}

TEST(UpgradesPage, EachUpgradeHasItsEffect) {
  // Exactly three first levels at 100 each, so the money is gone at the end and the badge with it.
  Playtest game{Customer(300)};
  const float plain = MuscleFromTapping(game);
  Buy(game, "Lift Speed");
  const float faster = MuscleFromTapping(game);
  // The value halves from 1 to 0.5, which should about double the lifts; the lower bound leaves
  // room for lifts cut short. Earning likewise gives 1.5 and is asked for 1.25.
  EXPECT_GT(faster, plain * 1.5f);
  Buy(game, "Earning");
  EXPECT_GT(MuscleFromTapping(game), faster * 1.25f);

  Buy(game, "Offline Income");
  EXPECT_FALSE(game.IsDisplayed("UpgradesBadge"));
  // Pausing writes the offline record, which is then read back from storage; 10 is the value of
  // level 1.
  game.GetRuntime().SetPaused(true);
  GameManager::OfflineEarn record;
  LoadRecord("OfflineEarn", record);
  EXPECT_EQ(record.maxMinute, 10);
}

TEST(UpgradesPage, OnlyAFinishedAdRaisesTheLevel) {
  // Without money, a raised level can come from the ad alone.
  Playtest game{Customer(0)};
  OpenPage(game);
  for (const auto& [playAd, level] : {std::pair{&SkipAd, 0}, {&FailAd, 0}, {&WatchAd, 1}}) {
    playAd(game, "WatchAdFor Earning");
    EXPECT_EQ(game.Player().EarningUpgrade->UpgradeLevel, level);
  }
}

TEST(UpgradesPage, NothingIsSoldAtTheHighestLevel) {
  Playtest game{Customer(1000)};
  OpenPage(game);
  game.Press("Buy Earning");
  game.Press("Buy Earning");
  EXPECT_TRUE(game.IsDisplayed("Earning Max"));
  for (const char* gone : {"Buy Earning", "WatchAdFor Earning", "Earning Next"})
    EXPECT_FALSE(game.IsDisplayed(gone)) << gone;
  EXPECT_EQ(game.Text("UpgradesBadge"), "2");

  // With the buttons gone the method is called directly: it has to refuse by itself, and the money
  // stays at 1000 - 100 - 200 = 700.
  game.Find("Earning Row").Get<Upgrade>()->UpgradeNow(false);
  EXPECT_EQ(game.Game().TotalCurrency(), 700);
}

// A remote table may lower the top level for a while: the upgrade is then bought out and worth its top value, and the
// next purchase of another upgrade stores the levels the player had bought.
TEST(UpgradesPage, ALowerRemoteTopLevelTakesNoLevelAway) {
  Playtest game{ReturningPlayer()
                    .Undisturbed()
                    .AtLevel(3)
                    .WithMoney(1000)
                    .WithStored("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "UpgradeLevel": 5}]})")
                    .WithRemote("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "MaxLevel": 2}]})")};
  // A copy, because the player it is read from does not outlast the restart below.
  const std::vector<float> values = game.Player().EarningUpgrade->Values;
  EXPECT_EQ(game.Player().MuscleMultiplier, values.at(2));
  OpenPage(game);
  EXPECT_TRUE(game.IsDisplayed("Earning Max"));
  EXPECT_EQ(game.Text("Earning Row/LevelText"), "2 / 2");
  game.Find("Earning Row").Get<Upgrade>()->UpgradeNow(false);
  EXPECT_EQ(game.Game().TotalCurrency(), 1000) << "nothing is sold above the top level";
  // This purchase stores the whole table, Earning included, so it must write the bought level 5
  // and not the 2 that the page shows.
  game.Press("Buy Lift Speed");
  EXPECT_EQ(game.Game().TotalCurrency(), 970);

  // Without the remote table the higher top level holds again, and the stored 5 takes full effect.
  game.scenario.remote.erase("Upgrades");
  game.Restart();
  EXPECT_EQ(game.Player().EarningUpgrade->UpgradeLevel, 5);
  EXPECT_EQ(game.Player().LiftUpgrade->UpgradeLevel, 1);
  EXPECT_EQ(game.Player().MuscleMultiplier, values.at(5));
}

}  // namespace
}  // namespace brawnik
