#include <gtest/gtest.h>

#include "core/items/map.h"
#include "platform/storage/store.h"
#include "screens/tutorial/onboard_ui.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// Taps the character while the finger points at nothing.
void FollowTheFinger(Playtest& game, const std::function<bool()>& done) {
  for (int press = 0; press < 1000 && !done(); ++press) {
    game.Run(0.6);
    game.IsDisplayed("Finger/Hand") ? game.PressAt(game.Find("Finger").Position()) : game.Tap();
  }
}

TEST(Tutorial, AFirstRunCanBePlayedByFollowingTheFinger) {
  Playtest game{NewPlayer().Undisturbed()};
  game.Run(1);
  game.Press("Accept");
  FollowTheFinger(game, [] { return Store::GetInt("FirstStart") == 1; });
  EXPECT_EQ(GameManager::Level(), 1);
  EXPECT_TRUE(game.IsDisplayed("BestHeight"));

  // With the lift speed out of reach, the finger leads to the upgrade whose own handler must still run.
  CharacterController& player = game.Player();
  player.LiftUpgrade->Prices = {1'000'000};
  game.Game().SetTotalCurrency(player.EarningUpgrade->Cost());
  FollowTheFinger(game, OnboardUI::OnboardUpgradeDone);
  EXPECT_EQ(player.EarningUpgrade->UpgradeLevel, 1);
  EXPECT_GT(player.MuscleMultiplier, 1);
  EXPECT_FALSE(game.IsDisplayed("Finger"));
}

// Lifts of 1 and a second object at 6.6: the finger waits for 7, as the buy button does.
TEST(Tutorial, AFractionalPriceIsWaitedForInFull) {
  Playtest game{NewPlayer().Undisturbed().WithRemote("ItemCostMultiplier", "0.33")};
  game.Run(1);
  game.Press("Accept");
  ASSERT_NEAR(game.Game().CurrentMap->ItemGroup.At(1)->GetCost(), 6.6, 1e-5);
  FollowTheFinger(game, [] { return Store::GetInt("FirstStart") == 1; });
  EXPECT_EQ(Store::GetInt("FirstStart"), 1);
  EXPECT_EQ(GameManager::Level(), 1);
}

TEST(Tutorial, RemindsAPlayerWhoHasStoppedLifting) {
  Playtest game{ReturningPlayer().Undisturbed().WithoutIdleLifts()};
  EXPECT_TRUE(game.IsDisplayed("Finger"));
  game.Tap();
  game.Run(3);
  EXPECT_FALSE(game.IsDisplayed("Finger"));
  game.Run(13);
  EXPECT_TRUE(game.IsDisplayed("Finger"));
}

TEST(Tutorial, ClosingTheUpgradesWithoutBuyingEndsTheGuidance) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1).WithMoney(100).WithStored("OnboardUpgradeDone", 0)};
  FollowTheFinger(game, [&] { return game.IsDisplayed("UpgradesPageClose"); });
  game.Run(1);
  game.Press("UpgradesPageClose");
  game.Frames();
  EXPECT_TRUE(OnboardUI::OnboardUpgradeDone());
}

}  // namespace
}  // namespace brawnik
