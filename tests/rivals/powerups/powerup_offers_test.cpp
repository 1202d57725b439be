/*
 * Sets the schedule of boost offers through remote map data, then measures on the game clock when
 * each offer comes and checks what it grants. DeclineNext starts its count when called and ends by
 * closing the offer, so each expected time runs from the close of the one before, unless the test
 * did something in between.
 */
#include <gmock/gmock.h>

#include "core/items/map.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/powerup_offer.h"
#include "screens/hub/ui_manager.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::DoubleNear;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

Scenario WithSchedule(const std::string& offers) {
  Scenario scenario = ReturningPlayer().Undisturbed().AtLevel(4);
  scenario.frameSeconds = 1.0 / 20;
  return scenario.WithRemote("Garden_Data_V1", R"({"PowerupOffers": [)" + offers + "]}");
}

// Waits for the next offer and declines it. Gives its title and how long it took to come.
std::pair<std::string, double> DeclineNext(Playtest& game) {
  const double start = Clock::GameTime();
  game.RunUntilDisplayed("PowerupOffer", 300);
  // Fixed before the wait below, so the 2.5 seconds until the close button is pressed count in
  // neither this time nor the next.
  const std::pair offer{game.Text("PowerupOffer/Title"), Clock::GameTime() - start};
  EXPECT_FALSE(game.IsDisplayed("PowerupOfferClose"));
  game.Run(2.5);
  game.Press("PowerupOfferClose");
  return offer;
}

TEST(BoostOffers, EveryEntryIsInTheShippedSchedule) {
  Playtest game;
  std::vector<PowerupEntry> scheduled;
  for (const auto& offer : game.Game().CurrentMap->PowerupOffers) scheduled.push_back(offer.connectedPowerup());
  // The order is free but the number is not: a boost left out of the schedule, or listed twice,
  // fails.
  EXPECT_THAT(scheduled, testing::UnorderedElementsAreArray(PowerupManager::instance->Powerups));
}

TEST(BoostOffers, ComeOnceInTheScheduleAndThenInTurn) {
  // The unknown name is passed over, and AUTO TAP waits for level 5 while the scenario starts at
  // 4.
  Playtest game{WithSchedule(R"({"PowerupName": "Unknown"}, {"PowerupName": "TWO HANDS"},
      {"PowerupName": "AUTO TAP", "ShowAfterItemUnlocked": 5}, {"PowerupName": "2X MUSCLE"})")
                    .WithRemote("OfferSpawnCycleDelay", "60")};
  EXPECT_THAT(DeclineNext(game), Pair("TWO HANDS OFFER", DoubleNear(10, 1)));
  EXPECT_THAT(DeclineNext(game), Pair("2X MUSCLE OFFER", DoubleNear(10, 1)));
  game.Restart();
  // Longer than the 60 + 10 that a repeat takes: the turns do not begin while AUTO TAP has yet to
  // be offered.
  game.Run(100);
  EXPECT_TRUE(game.CanPress("TWO HANDS")) << "a declined offer still gives its button, and does not return";
  EXPECT_FALSE(game.IsDisplayed("AUTO TAP"));

  WatchAd(game, "WatchAdForNext");
  EXPECT_THAT(DeclineNext(game), Pair("AUTO TAP OFFER", DoubleNear(10, 1)));
  EXPECT_THAT(DeclineNext(game), Pair("TWO HANDS OFFER", DoubleNear(60 + 10, 1)));
  EXPECT_THAT(DeclineNext(game), Pair("2X MUSCLE OFFER", DoubleNear(60 + 120 + 10, 1)));

  game.Run(30);
  WatchAd(game, "TWO HANDS");
  EXPECT_THAT(DeclineNext(game), Pair("AUTO TAP OFFER", DoubleNear(27 + 5 + 60 + 10, 1))) << "a boost puts it off";
}

TEST(BoostOffers, GrantOneBoostForAFinishedAd) {
  Playtest game{WithSchedule(R"({"PowerupName": "AUTO TAP"})").WithRemote("OfferXButton", "false")};
  SkipAd(game, "AcceptBoost");
  game.Run(3);
  EXPECT_THAT(PowerupManager::instance->ActivePowerups(), IsEmpty());
  EXPECT_TRUE(game.CanPress("PowerupOfferNoThanks"));
  EXPECT_FALSE(game.IsDisplayed("PowerupOfferClose"));

  StartAd(game, "AcceptBoost");
  // Grabbing again during the ad and after it must not add a second boost.
  UIManager::instance->powerupOffer->GrabOffer();
  FinishAd(game);
  UIManager::instance->powerupOffer->GrabOffer();
  game.Run(5);
  EXPECT_THAT(PowerupManager::instance->ActivePowerups(), SizeIs(1));
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, IsEmpty());
  EXPECT_EQ(UIManager::instance->ShowingPopup(), nullptr);
  EXPECT_TRUE(game.Player().IdleClickEnabled);
}

TEST(BoostOffers, ThatFallDueBeforeABattleComeAfterIt) {
  Playtest game{WithSchedule(R"({"PowerupName": "AUTO TAP"})").AtLevel(5)};
  game.Run(1);
  game.Press("Battle");
  // The offer falls due about 10 seconds in, during the battle, and so appears as soon as the
  // player leaves.
  game.Run(30);
  game.Press("LeaveBattle");
  EXPECT_THAT(DeclineNext(game), Pair("AUTO TAP OFFER", DoubleNear(0, 1)));
  EXPECT_TRUE(game.Player().IdleClickEnabled);
}

}  // namespace
}  // namespace brawnik
