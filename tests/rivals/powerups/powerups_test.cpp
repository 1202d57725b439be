/*
 * Starts boosts through their side buttons or straight from Activate, lets time run, and compares
 * the player with a Condition that names the expected changes. Boosts with the same effect may
 * overlap, so many of the rules here concern who undoes an effect: it has to last until the final
 * boost behind it ends. The later tests cover limits, what is stored between runs and the buttons
 * themselves.
 */
#include <gmock/gmock.h>

#include "core/items/item_kinds.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_button.h"
#include "rivals/powerups/powerup_manager.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// All that a timed boost may change.
struct Condition {
  // The defaults describe the player at level 6 with no boost, so Condition{} means that nothing
  // is left over. A test at another level has to give its own heldObject.
  float multiplier = 1, extraTap = 0;
  bool secondHand = false;
  int heldObject = 6;

  static Condition Now() {
    const CharacterController& player = Playtest::Player();
    return {player.MuscleMultiplier, player.ExtraTap, player.Hands[1].avaible, player.HeldObject()->index};
  }
  bool operator==(const Condition&) const = default;
};

PowerupManager& Boosts() { return *PowerupManager::instance; }

Scenario WithSideButtons(int level = 6) {
  return ReturningPlayer().Undisturbed().AtLevel(level).WithRemote("ShowAllPowerupButtonsStartup", "true");
}

// Each call wraps the scene's boost in a new entry, so two of a kind run side by side with their
// own timers. Gives the running boost, which a test can end or question. Zero seconds suits a
// boost that acts at once.
Powerup& Activate(Playtest& game, const std::string& kind, int seconds) {
  Powerup& original = *game.Find("Boosts/" + kind).Get<Powerup>();
  return Boosts().ActivatePowerup(std::make_shared<PowerupClass>(
      PowerupClass{.powerup = original, .VisualIcon = original.GetVisual(), .timer = seconds}));
}

TEST(Boosts, EachRunsFromItsButtonToItsEndAndLeavesThePlayerAsBefore) {
  const std::pair<const char*, Condition> cases[] = {
      {"2X MUSCLE", {.multiplier = 2}}, {"AUTO TAP", {.extraTap = 1}}, {"TWO HANDS", {.secondHand = true}}};
  Playtest game{WithSideButtons()};
  for (const auto& [button, boosted] : cases) {
    SCOPED_TRACE(button);
    SkipAd(game, button);
    EXPECT_EQ(Condition::Now(), Condition{});
    WatchAd(game, button);
    // 12.7 of the 60 seconds are left, shown as 12 with the fraction dropped. The next 13 pass the
    // end, and the button returns between 104.3 and 105.3 seconds after the start.
    game.Run(47.3);
    EXPECT_EQ(Condition::Now(), boosted);
    EXPECT_EQ(game.Text("SecondsLeft"), "12");
    game.Run(13);
    EXPECT_EQ(Condition::Now(), Condition{});
    EXPECT_FALSE(game.IsDisplayed("ActivePowerup"));
    game.Run(44);
    EXPECT_FALSE(game.IsDisplayed(button));
    game.Run(1);
    EXPECT_TRUE(game.IsDisplayed(button));
  }
}

TEST(Boosts, AutoTapLiftsWithoutThePlayer) {
  Playtest game{WithSideButtons()};
  int lifts = 0;
  game.Player().OnBicep.Connect([&] { ++lifts; });
  Activate(game, "AutoClick", 10);
  game.Run(10);
  EXPECT_GE(lifts, 15);
}

TEST(Boosts, TwoOfAKindLastUntilTheLaterEnds) {
  const std::pair<const char*, Condition> cases[] = {{"Doublemuscle", {.multiplier = 2}},
                                                     {"AutoClick", {.extraTap = 1}},
                                                     {"DoubleHandPowerup", {.secondHand = true}},
                                                     {"TryNextObject", {.heldObject = 11}}};
  Playtest game{WithSideButtons()};
  for (const auto& [kind, boosted] : cases) {
    Activate(game, kind, 4);
    Powerup& shorter = Activate(game, kind, 2);
    // Ended twice by hand, a boost must give up its effect once; a second withdrawal would take
    // away what the longer one still grants.
    shorter.End();
    shorter.End();
    game.Run(3);
    EXPECT_EQ(Condition::Now(), boosted) << kind;
    game.Run(2);
    EXPECT_EQ(Condition::Now(), Condition{}) << kind;
  }
}

TEST(Boosts, TheSecondHandStaysUntilFeverAndBoostAreBothOver) {
  Playtest game{WithSideButtons()};
  for (const auto& [fever, hands] : {std::pair{2, 4}, std::pair{4, 2}}) {
    Activate(game, "FeverPowerup", fever);
    Activate(game, "DoubleHandPowerup", hands);
    // At 3 seconds the boost of 2 is over and the one of 4 still holds the hand, in either order.
    // At 5 both are over.
    game.Run(3);
    EXPECT_TRUE(Condition::Now().secondHand);
    game.Run(2);
    EXPECT_EQ(Condition::Now(), Condition{});
  }
}

TEST(Boosts, AnEarningLevelDoesNotCutDoubleMuscleShort) {
  Playtest game{WithSideButtons()};
  Activate(game, "Doublemuscle", 2);
  Activate(game, "IncreaseMuscleEarn", 0);
  // The level is gained at once but waits behind the factor of 2. When that ends, the factor falls
  // to the new earning value, not back to 1.
  EXPECT_EQ(game.Player().MuscleMultiplier, 2);
  game.Run(3);
  EXPECT_GT(game.Player().MuscleMultiplier, 1);
  EXPECT_EQ(game.Player().MuscleMultiplier, game.Player().EarningUpgrade->Value());
}

TEST(Boosts, RemovingAllSparesOnlyAPausedOne) {
  Playtest game{WithSideButtons()};
  const PowerupEntry entry = Boosts().FindPowerup("AUTO TAP");
  Boosts().ActivatePowerup(entry);
  Boosts().ActivatePowerup(entry);
  Powerup& paused = Boosts().ActivatePowerup(entry);
  // Pausing stops its clock, hence the full 60 after five seconds, and keeps it out of
  // RemoveAllPowerups.
  paused.pause = true;
  Boosts().RemoveAllPowerups();
  game.Run(5);
  EXPECT_EQ(game.Player().ExtraTap, 1);
  EXPECT_THAT(Boosts().ActivePowerups(), ElementsAre(entry));
  EXPECT_EQ(game.Text("SecondsLeft"), "60");
}

TEST(Boosts, StopAtTheTopLevelAndTheLastObject) {
  Playtest game{WithSideButtons(90)};
  const int top = game.Player().LiftUpgrade->MaxLevel;
  game.Player().LiftUpgrade->SetLevel(top - 1);
  const Powerup& speed = *game.Find("Boosts/IncreaseLiftSpeedPowerup").Get<Powerup>();
  EXPECT_TRUE(speed.Condution());
  Activate(game, "IncreaseLiftSpeedPowerup", 0);
  EXPECT_FALSE(speed.Condution());
  Activate(game, "IncreaseLiftSpeedPowerup", 0);
  EXPECT_THAT(Boosts().ActivePowerups(), IsEmpty());

  // Sixty seconds keep the lent object in hand when the crash comes, so the check after it shows
  // that the loan was not saved as the player's own choice.
  EXPECT_FALSE(Activate(game, "TryNextObject", 60).Condution());
  EXPECT_EQ(game.Player().HeldObject(), game.Game().GetItemGroup("LiftObjects")->items.back().get());
  game.Frames();
  game.Crash();
  EXPECT_EQ(game.Player().LiftUpgrade->UpgradeLevel, top);
  EXPECT_EQ(Condition::Now().heldObject, 90) << "the object was only lent";
}

TEST(Boosts, AFreeUseNeedsNoAdAndOnlyProgressIsRestored) {
  // The stored timer of 5 is not taken over, or the boost would be gone after the 10 seconds
  // below. An unknown name and a null description do not keep the rest from loading.
  Playtest game{ReturningPlayer().Undisturbed().WithStored("Powerups", R"({"powerups": [{"powerupName": "Gone"},
      {"powerupName": "AUTO TAP", "freeUsedAmount": 1, "timer": 5, "description": null, "popupShowed": true}]})")};
  AdNetwork().hasFill = [](const AdUnit&) { return false; };
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("2X MUSCLE"));
  game.Press("AUTO TAP");
  game.Find("AUTO TAP").Get<PowerupButton>()->Run();
  game.Run(10);
  EXPECT_EQ(game.Player().ExtraTap, 1);
  EXPECT_EQ(Boosts().FindPowerup("AUTO TAP")->freeUsedAmount, 1);
}

TEST(Boosts, DamagedProgressIsSetAside) {
  // One null entry spoils the record: the buttons work as without it, and the text is kept
  // unchanged under another key.
  Playtest game{WithSideButtons().WithStored("Powerups", R"({"powerups": [null]})")};
  game.Run(1);
  EXPECT_TRUE(game.CanPress("2X MUSCLE"));
  EXPECT_EQ(Store::GetText("Powerups_Damaged"), R"({"powerups": [null]})");
}

// On a 720 x 1280 screen, a name set smaller than this is hard to read at arm's length.
TEST(SideButtons, ShowEachBoostsNameLargeEnoughToRead) {
  Playtest game{WithSideButtons()};
  game.Run(2);
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(Boosts().PowerupButtons.empty());
  for (const Handle<PowerupButton>& button : Boosts().PowerupButtons) {
    ASSERT_TRUE(button->PowerupName->IsDisplayed());
    EXPECT_GE(button->PowerupName->Layout().size, 19) << button->PowerupName->text;
  }
}

}  // namespace
}  // namespace brawnik
