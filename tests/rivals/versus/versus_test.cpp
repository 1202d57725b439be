/*
 * Takes a battle from the Battle button through the fight to the win or lose screen and back to
 * play, and checks that the player's own muscle survives it. EnterRing stops at the opening, where
 * an opponent already exists; Fight then taps until time is up and gives what both lifted. The
 * muscle of a fight is counted apart from the player's own, so payouts are compared with
 * kMuscleBefore. ExpectBackAtPlay ends several tests by checking that interstitials, idle lifts,
 * selling and saving work again.
 */
#include <gmock/gmock.h>

#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/storage/records.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/powerups/kinds/fever_powerup.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_button.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/versus/versus_match.h"
#include "screens/hub/ui_manager.h"
#include "support/playtest/ads.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

using enum VersusMatchEnemyStat::Difficulty;

constexpr float kMuscleBefore = 500;

// One letter an opponent: its difficulty, in capitals when the player won.
PastEnemtStats History(std::string_view letters) {
  PastEnemtStats history;
  for (const char letter : letters) {
    // The position in "emh" is taken as the enumerator's value, so the letters must keep the order
    // of Difficulty. Any other letter gives no valid difficulty.
    const auto difficulty =
        static_cast<VersusMatchEnemyStat::Difficulty>(std::string_view("emh").find(std::tolower(letter)));
    history.PastEnemyStats.push_back({.difficulty = difficulty, .winByPlayer = std::isupper(letter) != 0});
  }
  return history;
}

// Level 5 is the first that may battle. Without idle lifts the player's muscle grows by taps
// alone, so the sums can be foretold.
Scenario Fighter() {
  return ReturningPlayer()
      .Undisturbed()
      .AtLevel(5)
      .WithMuscle(kMuscleBefore)
      .WithoutIdleLifts()
      .WithRemote("VersusMatchTime", "10");
}

void EnterRing(Playtest& game) {
  game.Run(1);
  game.Press("Battle");
  game.RunUntil([&] { return game.CanPress("Fight"); });
}

// Taps about three times a second, or only once. Gives the muscle that both had when time was up.
float Fight(Playtest& game, bool tapping) {
  game.Press("Fight");
  game.Tap();
  float both = 0;
  // The fixed seed gives the same rhythm in each run, so a close fight does not change its
  // outcome.
  Random rhythm{7};
  for (double nextTap = 0; game.IsDisplayed("BattleScreen");) {
    // Read on each pass, since the fight's values are gone once BattleScreen has closed. A lift
    // after the last reading is missed, which is why the payout checks allow a margin.
    both = game.Player().Muscle() + game.Game().VersusMatch->Enemy()->Muscle();
    if (!tapping || Clock::GameTime() < nextTap) {
      game.Frames();
      continue;
    }
    nextTap = Clock::GameTime() + rhythm.Next(0.23f, 0.42f);
    game.Tap();
  }
  game.Run(1);
  return both;
}

void ExpectBackAtPlay(Playtest& game) {
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, testing::IsEmpty());
  EXPECT_TRUE(game.Player().IdleClickEnabled);
  EXPECT_TRUE(game.CanPress("Sell"));
  // Compared before tapping, because the taps below change the muscle.
  EXPECT_EQ(Store::GetFloat("MuscleF"), game.Player().Muscle());
  const float muscle = game.Player().Muscle();
  game.TapFor(1);
  EXPECT_GT(game.Player().Muscle(), muscle);
}

TEST(Versus, TheNextDifficultyFollowsTheHistory) {
  // Letters run from oldest to newest. "Ee" is an easy win and then an easy loss, and a medium
  // opponent follows; after "hH", a hard loss and then a hard win, it is an easy one again.
  const std::pair<const char*, VersusMatchEnemyStat::Difficulty> cases[] = {
      {"", Easy},    {"E", Easy},    {"Ee", Medium}, {"m", Medium},  {"eMM", Medium},
      {"EEM", Hard}, {"EEMh", Hard}, {"hH", Easy},   {"EEMH", Hard}, {"hHE", Easy}};
  for (const auto& [letters, next] : cases) EXPECT_EQ(History(letters).NextDifficulty(3), next) << letters;
}

// An easy opponent holds the object before the player's, a medium one the same and a hard one the next, within the
// list.
TEST(Versus, AnOpponentHoldsAnObjectBesideThePlayersWithinTheList) {
  Playtest game{Fighter()};
  VersusMatch& match = *game.Game().VersusMatch;
  ItemGroup& objects = game.Game().CurrentMap->ItemGroup;
  const int last = static_cast<int>(objects.items.size()) - 1;
  // The return type is spelled out because a lambda would otherwise return a copy, and the test
  // looks at the opponent that the match itself gives.
  const auto make = [&match](VersusMatchEnemyStat::Difficulty difficulty) -> const VersusMatchEnemyStat& {
    return difficulty == Easy     ? match.GetEasyEnemy()
           : difficulty == Medium ? match.GetMediumEnemy()
                                  : match.GetHardEnemy();
  };
  // The ends of the list hold: an easy opponent of object 0 gets 0 and not -1, and a hard one of
  // the last object gets the last.
  const std::tuple<int, VersusMatchEnemyStat::Difficulty, int> cases[] = {
      {0, Easy, 0},   {0, Medium, 0}, {0, Hard, 1},           {3, Easy, 2},
      {3, Medium, 3}, {3, Hard, 4},   {last, Easy, last - 1}, {last, Hard, last}};
  for (const auto& [selected, difficulty, held] : cases) {
    objects.SellectedItem = objects.items[selected];
    const VersusMatchEnemyStat& enemy = make(difficulty);
    EXPECT_EQ(enemy.HoldingObject, objects.items[held]->Id) << selected << ", " << static_cast<int>(difficulty);
    EXPECT_EQ(static_cast<const Unlockable*>(enemy.InstancedCharacter->HeldObject()), objects.items[held].get());
  }
}

TEST(Versus, StaysShutBelowItsLevel) {
  Playtest game{Fighter().AtLevel(4).WithRemote("giant_rivals_enable", "true")};
  game.Run(1);
  EXPECT_EQ(game.Text("LockLevel"), "OBJ 5");
  game.Press("Battle");
  game.Frames();
  EXPECT_FALSE(game.IsDisplayed("MatchScreen"));
  EXPECT_FALSE(UIManager::instance->inBattlePanel) << "gift markers keep working";
  EXPECT_TRUE(GiantManager::Instance->allGiantCharacterControllerList.front()->Object().IsShown());
}

TEST(Versus, AWinPaysWhatBothLiftedAndAnAdDoublesIt) {
  for (const int factor : {1, 2}) {
    Playtest game{Fighter()};
    EnterRing(game);
    const float both = Fight(game, true);
    // Skipping comes first for both factors: it must leave the win uncollected and either button
    // usable. With 100 lifted in all, Collect brings 500 to 600 and the ad brings it to 700.
    SkipAd(game, "DoubleWin");
    factor == 2 ? WatchAd(game, "DoubleWin") : game.Press("Collect");
    // A lift may land within the last frames.
    EXPECT_NEAR(game.Player().Muscle(), kMuscleBefore + both * factor, 2 * factor * game.Player().GainPerLift());
    EXPECT_THAT(Store::GetText("VersusMatchStats"), testing::HasSubstr(R"("winByPlayer":true,"played":true)"));
    ExpectBackAtPlay(game);
  }
}

TEST(Versus, AWinIsThePlayersEvenIfTheGameEndsOnTheWinScreen) {
  for (const bool crash : {false, true}) {
    Playtest game{Fighter()};
    EnterRing(game);
    const float both = Fight(game, true);
    ASSERT_TRUE(game.IsDisplayed("WinScreen"));
    // Neither Collect nor the ad was pressed, so the win must have been stored by the time its
    // screen is up. The second restart shows that it is not paid again.
    crash ? game.Crash() : game.Restart();
    const float won = game.Player().Muscle();
    EXPECT_NEAR(won, kMuscleBefore + both, 2 * game.Player().GainPerLift()) << (crash ? "crash" : "quit");
    EXPECT_FALSE(game.IsDisplayed("WinScreen"));
    game.Restart();
    EXPECT_EQ(game.Player().Muscle(), won) << "granted once";
  }
}

// The opponent never taps, and the last frames of the fight decide with the muscles set here.
TEST(Versus, ATieIsALoss) {
  for (const auto& [mine, theirs, won] : {std::tuple{40.f, 40.f, false}, {41.f, 40.f, true}, {40.f, 41.f, false}}) {
    Playtest game{Fighter()};
    VersusMatch& match = *game.Game().VersusMatch;
    // With a chance of 100 each click misses, whichever difficulty comes up.
    match.easyPlayerMissClickChance = match.mediumPlayerMissClickChance = match.hardPlayerMissClickChance = 100;
    EnterRing(game);
    game.Press("Fight");
    game.Tap();
    game.Run(3);
    game.Player().SetMuscle(mine);
    match.Enemy()->SetMuscle(theirs);
    game.RunUntil([&] { return !game.IsDisplayed("BattleScreen"); });
    EXPECT_EQ(game.IsDisplayed("WinScreen"), won) << mine << " to " << theirs;
    EXPECT_EQ(game.IsDisplayed("LoseScreen"), !won) << mine << " to " << theirs;
    game.Press(won ? "Collect" : "GoHome");
    // 41 to 40 pays 81, giving 581; the other two rows leave 500.
    EXPECT_EQ(game.Player().Muscle(), kMuscleBefore + (won ? mine + theirs : 0)) << mine << " to " << theirs;
  }
}

// Ice cream (12) against a rubber duck (8), with an earning of 1.2.
TEST(Versus, TheOpeningShowsTheGainThatTheFightPays) {
  Playtest game{Fighter().WithStored("Upgrades", R"({"upgrades": [{"UpgradeName": "Earning", "UpgradeLevel": 2}]})")};
  EnterRing(game);
  game.Frames();
  // 12 x 1.2 is 14.4 and 8 x 1.2 is 9.6; both lose their fraction. The fight has to add that whole
  // 14 for a lift, not 14.4.
  EXPECT_EQ(game.Text("PlayerGain"), "14");
  EXPECT_EQ(game.Text("EnemyGain"), "9");
  game.Press("Fight");
  game.Tap();
  game.Run(2);
  EXPECT_EQ(game.Player().Muscle(), 1 + 14);
}

TEST(Versus, ALossPaysNothingAndWithoutAKnownBoostOffersNoRematch) {
  Playtest game{Fighter().WithStored("VersusMatchStats", "nonsense")};
  EnterRing(game);
  Fight(game, false);
  EXPECT_FALSE(game.IsDisplayed("Rematch"));
  game.Press("GoHome");
  EXPECT_EQ(game.Player().Muscle(), kMuscleBefore);
  // After a finished fight the opponent is let go, unlike one left before the fight.
  EXPECT_FALSE(game.Game().VersusMatch->Enemy());
  ExpectBackAtPlay(game);
}

TEST(Versus, ARematchKeepsTheOpponentAndHoldsItsBoostUntilTheFirstTap) {
  Playtest game{Fighter()};
  const PowerupEntry entry = PowerupManager::instance->FindPowerup("2X MUSCLE");
  // A boost counts as known once its popup has been shown; without a known one no rematch is
  // offered.
  entry->popupShowed = true;
  EnterRing(game);
  const CharacterController* const enemy = game.Game().VersusMatch->Enemy();
  Fight(game, false);
  SkipAd(game, "Rematch");
  WatchAd(game, "Rematch");
  game.Run(5);
  EXPECT_EQ(game.Game().VersusMatch->Enemy(), enemy);
  EXPECT_NEAR(entry->workingPowerup->Timer, entry->timer, 0.1);

  const float both = Fight(game, true);
  game.Press("Collect");
  EXPECT_NEAR(game.Player().Muscle(), kMuscleBefore + both, 2 * game.Player().GainPerLift());
  // Ten seconds of fight and the one that Fight runs afterwards make 11. The five spent at the
  // opening are not counted.
  EXPECT_NEAR(entry->workingPowerup->Timer, entry->timer - 11, 0.5);
  // The lost round and its rematch share one entry in the history.
  EXPECT_EQ(FromJson<PastEnemtStats>(Store::GetText("VersusMatchStats")).PastEnemyStats.size(), 1u);
  ExpectBackAtPlay(game);
}

TEST(Versus, ALostRematchOffersABoostThatIsNotRunningYet) {
  Playtest game{Fighter()};
  for (const char* name : {"2X MUSCLE", "TWO HANDS"}) PowerupManager::instance->FindPowerup(name)->popupShowed = true;
  const Handle<PowerupButton> rematch = game.Game().VersusMatch->RematchPowerup;
  EnterRing(game);
  Fight(game, false);
  // Kept now, because the button is given another boost after the second loss.
  const PowerupEntry first = rematch->ConnectedPowerup;
  WatchAd(game, "Rematch");
  game.RunUntil([&] { return game.CanPress("Fight"); });
  Fight(game, false);
  ASSERT_GT(first->workingPowerup->Timer, 0);
  EXPECT_TRUE(game.IsDisplayed("Rematch"));
  EXPECT_NE(rematch->ConnectedPowerup, first);
}

TEST(Versus, ABoostThatEndsAtOnceStillBringsTheRematch) {
  Playtest game{Fighter()};
  const PowerupEntry entry = PowerupManager::instance->Powerups.front();
  entry->popupShowed = true;
  // Fever stands in for the entry's own boost and ends at once, so the rematch must not wait for a
  // boost that is still running. The limit of 1 below makes a long wait fail.
  entry->powerup = Scene::FindComponent<FeverPowerup>();
  EnterRing(game);
  Fight(game, false);
  WatchAd(game, "Rematch");
  game.RunUntil([&] { return game.CanPress("Fight"); }, 1);
  game.Press("LeaveBattle");
  EXPECT_EQ(game.Player().ExtraTap, 0);
  ExpectBackAtPlay(game);
}

TEST(Versus, QuittingOrCrashingInMidBattleLosesNoMuscle) {
  for (const bool crash : {false, true}) {
    Playtest game{Fighter()};
    EnterRing(game);
    game.Press("Fight");
    game.TapFor(3);
    // The fight's muscle must not end up saved as the player's, even when a crash leaves no time
    // to put the old value back.
    crash ? game.Crash() : game.Restart();
    EXPECT_EQ(game.Player().Muscle(), kMuscleBefore) << (crash ? "crash" : "quit");
    EXPECT_FALSE(game.IsDisplayed("BattleScreen"));
  }
}

TEST(Versus, TheBattleButtonCallsForAttentionAfterAMinuteUntilPressed) {
  Playtest game{Fighter()};
  game.Run(59);
  EXPECT_FALSE(game.IsDisplayed("BattleReminder"));
  game.Run(2);
  EXPECT_TRUE(game.IsDisplayed("BattleReminder"));
  game.Press("Battle");
  game.Frames(2);
  game.Press("LeaveBattle");
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("BattleReminder"));
  EXPECT_NEAR(game.Find("Battle").LocalScale().x, 1, 1e-4) << "the pulse stops where it began";
}

TEST(Versus, AnOpponentLeftBeforeTheFightWaits) {
  Playtest game{Fighter()};
  EnterRing(game);
  const CharacterController* const enemy = game.Game().VersusMatch->Enemy();
  game.Press("LeaveBattle");
  ExpectBackAtPlay(game);
  game.Press("Battle");
  EXPECT_TRUE(game.CanPress("Fight"));
  // The same address shows that the waiting opponent was kept and not made anew.
  EXPECT_EQ(game.Game().VersusMatch->Enemy(), enemy);
}

TEST(Versus, APopupThatComesOrGoesMeanwhileDoesNotUpsetIdleLifting) {
  Playtest game{Fighter()};
  UIManager& hub = *UIManager::instance;
  SceneObject* const popup = &game.Find("GiftScreen");
  // The popup and the battle each hold idle lifting back. They overlap here in both orders, and it
  // may resume only when neither is left.
  hub.SetShowingPopup(popup);
  EnterRing(game);
  hub.SetShowingPopup(nullptr);
  EXPECT_FALSE(game.Player().IdleClickEnabled);

  hub.SetShowingPopup(popup);
  game.Press("LeaveBattle");
  hub.SetShowingPopup(nullptr);
  ExpectBackAtPlay(game);
}

TEST(Versus, SteadyTappingBeatsAnEasyOpponentButNotAHardOne) {
  for (const auto& [level, speed] : {std::pair{5, 1}, std::pair{25, 6}, std::pair{70, 15}}) {
    for (const bool hard : {false, true}) {
      // A history of one hard loss brings another hard opponent, an empty one an easy opponent.
      Playtest game{Fighter()
                        .AtLevel(level)
                        .WithRemote("VersusMatchTime", "45")
                        .WithStored("VersusMatchStats", ToJson(History(hard ? "h" : "")))};
      game.Player().LiftUpgrade->SetLevel(speed);
      game.Player().SaveUpgrades();
      EnterRing(game);
      Fight(game, true);
      EXPECT_EQ(game.IsDisplayed("WinScreen"), !hard) << "level " << level << (hard ? ", hard" : ", easy");
    }
  }
}

}  // namespace
}  // namespace brawnik
