/*
 * Plays the game through Playtest and checks the giants that the player outgrows and the gifts
 * that come with it. Remote settings shape each game; a test then typically sets the player's
 * muscle just above a giant's, lets game time run and looks at widgets, stored values and recorded
 * events. Giant reads the manager of the running game, so a Playtest has to be constructed before
 * it is called.
 */
#include <gmock/gmock.h>

#include "core/items/item_kinds.h"
#include "platform/storage/json.h"
#include "platform/storage/store.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/gifts/gift_screen.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/powerup_offer.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/ads.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player's own idle lifts are off, so muscle that a test sets stays put while game time runs.
Scenario WithGiants() {
  return ReturningPlayer().Undisturbed().AtLevel(5).WithoutIdleLifts().WithRemote("giant_rivals_enable", "true");
}

Scenario WithGifts() { return WithGiants().WithRemote("GiftBoxesEnabled", "true"); }

CharacterController& Giant(int index) { return *GiantManager::Instance->allGiantCharacterControllerList.at(index); }

TEST(Giants, LiftByTheirBandsUpToTheirCapAndDropBackAfterASale) {
  Playtest game{WithGiants().WithRemote("giant_rival_stats", R"({"allGiantDataArray": [{
      "liftingObjectID": 999, "hatID": -1, "liftingSpeed": 2, "maxLiftingSpeed": 0.5, "startMuscle": 100,
      "maxMuscleValue": 130, "liftStartingMuscleThreshold": 10, "liftFastMuscleThreshold": 20,
      "liftSlowMuscleThreshold": 30}]})")};
  CharacterController& giant = Giant(0);
  ASSERT_TRUE(giant.HeldObject()) << "a position out of range keeps the authored object";
  // With the giant at its 100, the lead is measured against 10, 20 and 30: 9 leaves it idle, 10
  // starts lifts at interval 2, 20 and 29 speed them up to 0.5, and 30 slows them to 2 again. No
  // game time is run in the loop, so the giant gains nothing between the cases.
  const std::pair<float, float> bands[] = {{9, 0}, {10, 2}, {20, 0.5f}, {29, 0.5f}, {30, 2}};
  for (const auto& [lead, interval] : bands) {
    game.Player().SetMuscle(100 + lead);
    game.Player().OnBicepAnimFinished();
    EXPECT_EQ(giant.IdleClickEnabled ? giant.idleClickTime : 0, interval) << lead;
  }

  game.Run(30);
  EXPECT_GE(giant.Muscle(), 130);
  // The lift that reaches the cap may overshoot it, though by less than one gain.
  EXPECT_LT(giant.Muscle(), 130 + giant.GainPerLift());
  EXPECT_EQ(Store::GetFloat("MuscleF"), 130) << "a giant's lifts store nothing";

  game.Press("Sell");
  game.Run(1);
  game.Press("Sell");
  game.Run(1);
  // The drop waits: a second after the second sale the giant still has its muscle, and at most 0.6
  // later it is back at its start of 100.
  EXPECT_GE(giant.Muscle(), 130);
  game.RunUntil([&] { return giant.Muscle() == 100; }, 0.6);
}

// What can be tuned remotely; the name is drawn at random.
std::string Tuning(GiantAIData giant) {
  giant.giantInfo.playerName.clear();
  return ToJson(giant);
}

TEST(Giants, KeepTheirAuthoredTuningWhereTheRemoteSaysNothing) {
  std::vector<GiantAIData> authored;
  {
    // The block ends this game before the next one starts, and the copied list outlives it.
    const Playtest game{WithGiants()};
    authored = GiantManager::Instance->m_AllGiantData.allGiantDataArray;
  }
  // The first entry sets one field, the second sets none and the other giants have no entry. All
  // three cases have to fall back on the authored values.
  const Playtest game{
      WithGiants().WithRemote("giant_rival_stats", R"({"allGiantDataArray": [{"liftingSpeed": 7}, {}]})")};
  const auto& tuned = GiantManager::Instance->m_AllGiantData.allGiantDataArray;
  authored[0].liftingSpeed = 7;
  for (std::size_t i = 0; i < authored.size(); ++i) EXPECT_EQ(Tuning(tuned[i]), Tuning(authored[i])) << i;
  EXPECT_EQ(Giant(0).Muscle(), authored[0].startMuscle);
}

TEST(Giants, ThoseBelowTheBestMuscleArePassedWhenTheyFirstAppear) {
  Playtest game{WithGiants().WithMuscle(7000).WithRemote("giant_rival_stats", "{oops")};
  // The broken remote text leaves the authored tuning in force, in which 7000 is enough to pass
  // two giants. After the restart the same two are not reported again.
  EXPECT_EQ(Tolvane::RecentEvents().Count("giant_passed"), 2);
  game.Restart();
  EXPECT_EQ(Tolvane::RecentEvents().Count("giant_passed"), 0);
  game.Run(1);
  // A passed giant's bubble is scaled away, and the next one ahead shows its own.
  EXPECT_EQ(Giant(1).speechBubbleObject->LocalScale().x, 0);
  EXPECT_EQ(Giant(2).speechBubbleObject->LocalScale().x, 1);
}

TEST(Giants, StillDropBackAndSpeakAfterBeingHidden) {
  for (const auto& [enter, leave] : {std::pair{"Battle", "LeaveBattle"}, std::pair{"Paint", "PaintClose"}}) {
    Playtest game{WithGiants()};
    game.Run(1);
    const float start = Giant(0).Muscle();
    Giant(0).SetMuscle(2 * start);
    game.Press("Sell");
    game.Press(enter);
    // Longer than a drop takes to come, so it falls due while the giant is hidden.
    game.Run(3);
    game.Press(leave);
    game.Run(1);
    EXPECT_EQ(Giant(0).Muscle(), start) << enter;
    EXPECT_EQ(Giant(0).speechBubbleObject->LocalScale().x, 1) << enter;
  }
}

TEST(Gifts, TwoDueAtOnceOpenInTurn) {
  Playtest game{WithGifts()};
  game.Run(3);
  // More muscle than giant 1 passes giant 0 too, so both gifts fall due in the same moment.
  game.Player().SetMuscle(Giant(1).Muscle() + 1);
  game.RunUntilDisplayed("GiftScreen");
  EXPECT_EQ(game.Text("GiftName"), "Bunny Ears");
  EXPECT_FALSE(game.IsDisplayed("DeclineGift"));
  SkipAd(game, "TakeGift");
  game.RunUntilDisplayed("DeclineGift", 2.1);
  game.Press("DeclineGift");
  // The second gift leaves a gap: no screen after 1.5 seconds, then its own within one more.
  game.Run(1.5);
  EXPECT_FALSE(game.IsDisplayed("GiftScreen"));

  game.RunUntilDisplayed("GiftScreen", 1);
  WatchAd(game, "TakeGift");
  EXPECT_FALSE(game.Game().GetItemByName("Bunny Ears")->Unlocked());
  EXPECT_TRUE(game.Game().GetItemByName("Propeller Cap")->IsSellected());
  EXPECT_EQ(Tolvane::RecentEvents().Count("special_gift_offer_no_thanks"), 1);
  EXPECT_EQ(Store::GetInt("Giant_Defeated_1"), 1);
  // A hold on interstitials or idle lifting that outlived its gift screen would show here.
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, IsEmpty());
  EXPECT_TRUE(game.Player().IdleClickEnabled);
  UIManager::instance->GiftScreen->ShowGiftBoxInOrderList();
  EXPECT_FALSE(game.IsDisplayed("GiftScreen"));
}

// A press of accept holds the decline back for as long as the ad plays, and a skipped ad brings it back after the
// delay. What the analytics hear of a gift that is taken in the end says nothing of declining.
TEST(Gifts, AcceptingHoldsTheDeclineBackAndIsReportedAsTaken) {
  Playtest game{WithGifts()};
  game.Run(3);
  game.Player().SetMuscle(Giant(0).Muscle() + 1);
  game.RunUntilDisplayed("GiftScreen");
  StartAd(game, "TakeGift");
  // The ad runs past the two seconds or so that the decline waits, so a delay counted from the
  // press would be over when it ends. Counted anew from there, the decline is still out at 1.9 and
  // has come by 2.1.
  game.Run(2.5);
  game.Press("SkipAd");
  FinishAd(game);
  game.Run(1.9);
  EXPECT_FALSE(game.IsDisplayed("DeclineGift"));
  game.RunUntilDisplayed("DeclineGift", 0.2);
  WatchAd(game, "TakeGift");

  std::vector<std::string> gifts = Tolvane::RecentEvents().Names();
  std::erase_if(gifts, [](const std::string& name) { return !name.starts_with("special_gift_offer"); });
  // Accept was pressed twice, for the skipped ad and for the watched one, but only the second paid
  // out.
  EXPECT_THAT(gifts, ElementsAre("special_gift_offer", "special_gift_offer_accepted", "special_gift_offer_accepted",
                                 "special_gift_offer_rw_success"));
  EXPECT_TRUE(game.Game().GetItemByName("Bunny Ears")->IsSellected());
  EXPECT_FALSE(game.IsDisplayed("GiftScreen"));
}

// Three gifts come due at once. The player gets the second one's item elsewhere while the first is on the screen: it
// is dropped, and the third still comes.
TEST(Gifts, OneWhoseItemWasTakenMeanwhileGivesItsTurnToTheNext) {
  Playtest game{WithGifts()};
  game.Run(3);
  game.Player().SetMuscle(Giant(2).Muscle() + 1);
  game.RunUntilDisplayed("GiftScreen");
  EXPECT_EQ(game.Text("GiftName"), "Bunny Ears");
  Unlockable& taken = *game.Game().GetItemByName("Propeller Cap");
  taken.ConnectedGroup->SellectItem(taken, false);
  game.RunUntilDisplayed("DeclineGift", 2.1);
  game.Press("DeclineGift");
  game.RunUntil([&] { return !game.IsDisplayed("GiftScreen"); }, 1);
  game.RunUntilDisplayed("GiftScreen", 2);
  EXPECT_EQ(game.Text("GiftName"), "Pirate Hat");
  // The dropped gift leaves no event, since its screen did not come up.
  EXPECT_THAT(Tolvane::RecentEvents().Details("special_gift_offer"),
              ElementsAre("level 5, Gift Name: Bunny Ears", "level 5, Gift Name: Pirate Hat"));
}

// The gift of the first giant was bought in the shop, so the first gift screen comes for the second giant: it is that
// one that the player has outgrown.
TEST(Gifts, NameTheGiantWhoseMarkerWasPassed) {
  Playtest game{WithGifts()};
  Unlockable& bought = *game.Game().GetItemByName("Bunny Ears");
  bought.ConnectedGroup->SellectItem(bought, false);
  game.Run(3);
  game.Player().SetMuscle(Giant(1).Muscle() + 1);
  game.RunUntilDisplayed("GiftScreen");
  EXPECT_EQ(game.Text("GiftName"), "Propeller Cap");
  EXPECT_EQ(game.Text("GiantName"), GiantManager::Instance->m_AllGiantData.allGiantDataArray[1].giantInfo.playerName);
  // Giant 0 was outgrown as well, but its gift was already owned and had no screen, so its mark
  // stays at 0.
  EXPECT_EQ(Store::GetInt("Giant_Defeated_0"), 0);
  EXPECT_EQ(Store::GetInt("Giant_Defeated_1"), 1);
}

TEST(Gifts, ComeAtTheirRemoteHeightsWithoutGiants) {
  Playtest game{
      WithGifts().WithMuscle(60).WithRemote("giant_rivals_enable", "false").WithRemote("GiftBoxes", R"({"GiftBoxes": [
      {"Height": 50, "GiftItemName": "No such thing"}, {"Height": 2, "GiftItemName": "Cap"},
      {"Height": 50, "GiftItemName": "Crown"}, {"Height": 70, "GiftItemName": "Halo"}]})")};
  game.RunUntilDisplayed("GiftScreen");
  WatchAd(game, "TakeGift");
  // Time enough for another gift to show itself. The unknown name at the same height must neither
  // be offered nor block the Crown.
  game.Run(5);
  EXPECT_THAT(Tolvane::RecentEvents().Details("special_gift_offer"), ElementsAre("level 5, Gift Name: Crown"));
  EXPECT_EQ(Tolvane::RecentEvents().Count("giant_passed"), 0);
}

TEST(Gifts, OneOverABoostOfferLeavesIdleLiftingOn) {
  Playtest game{WithGifts()};
  game.Run(3);
  UIManager& hub = *UIManager::instance;
  hub.powerupOffer->ShowPowerupOffer(PowerupManager::instance->Powerups.front());
  game.Player().SetMuscle(Giant(0).Muscle() + 1);
  WatchAd(game, "TakeGift");
  // The offer has to be on the screen again once the gift is taken, and is then declined, so both
  // popups are closed before the checks.
  game.RunUntil([&] { return hub.powerupOffer->Object().IsShown(); });
  hub.powerupOffer->NoThanks();
  game.Run(2);
  EXPECT_FALSE(hub.ShowingPopup());
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, IsEmpty());
  EXPECT_TRUE(game.Player().IdleClickEnabled);
}

}  // namespace
}  // namespace brawnik
