/*
 * Plays versus fights, giant rivals, a gift offer and the tutorial up to the moment of each
 * picture. The versus shots share one starting player and differ mainly in how long they run or
 * tap, so their timings are what selects the screen. Giants and gifts are switched on through
 * remote values in the starting scenario.
 */
#include "core/items/item_group.h"
#include "rivals/powerups/powerup_manager.h"
#include "shot.h"

namespace brawnik {
namespace {

Scenario Fighter() { return ReturningPlayer().Undisturbed().AtLevel(8).WithMuscle(400); }

Scenario AmongGiants(int level, float muscle) {
  return ReturningPlayer()
      .Undisturbed()
      .AtLevel(level)
      .WithMuscle(muscle)
      .WithRemote("giant_rivals_enable", "true")
      .WithRemote("GiftBoxesEnabled", "true");
}

// Tapping starts 4.5 seconds of running time in, after the waits of 1 and 3.5 seconds around the
// Battle press.
void Fight(Playtest& game, double tappingSeconds) {
  game.Run(1);
  game.Press("Battle");
  game.Run(3.5);
  game.Press("Fight");
  game.TapFor(tappingSeconds, 6);
}

const Shot kMatching{"versus_matching", {Fighter(), [](Playtest& game) {
                                           game.Run(1);
                                           game.Press("Battle");
                                           // Stops 0.9 seconds after Battle, well before the 3.5
                                           // seconds that Fight waits to press its button.
                                           game.Run(0.9);
                                         }}};
const Shot kReady{"versus_ready", {Fighter(), [](Playtest& game) {
                                     game.Run(1);
                                     game.Press("Battle");
                                     game.Run(4);
                                   }}};
const Shot kFight{"versus_fight", {Fighter(), [](Playtest& game) { Fight(game, 20.3); }}};

// Both lookups are dereferenced at once, so the name must be that of a hat in the group. The hat
// is unlocked before it is selected.
void WearHat(Playtest& game, std::string_view name) {
  ItemGroup& hats = *game.Game().GetItemGroup("Hats");
  Unlockable& hat = *hats.Find(name);
  hat.SetUnlocked(true);
  hats.SellectItem(hat, false);
}

// A hat with a propeller on a stem, and the name above it.
const Shot kHatReady{"versus_propeller_cap", {Fighter(), [](Playtest& game) {
                                                WearHat(game, "Propeller Cap");
                                                game.Run(1);
                                                game.Press("Battle");
                                                game.Run(4);
                                              }}};
const Shot kWin{"versus_win", {Fighter(), [](Playtest& game) {
                                 Fight(game, 44);
                                 game.Run(2);
                               }}};
// Tapping ends after 25 seconds and the fight runs on for 21 without it. That makes 46 seconds,
// the same as the 44 + 2 of the winning shot, so the two differ in tapping and not in length.
const Shot kLose{"versus_lose", {Fighter(), [](Playtest& game) {
                                   // Marks the first powerup's popup as already shown, which has
                                   // to happen before the fight begins. The list must not be empty
                                   // here.
                                   PowerupManager::instance->Powerups.front()->popupShowed = true;
                                   Fight(game, 25);
                                   game.Run(21);
                                 }}};

const Shot kGiants{"giants", {AmongGiants(4, 120), [](Playtest& game) { game.Run(6); }}};
const Shot kBigGiants{
    "giants_later",
    {AmongGiants(18, 90000).WithRemote("GiftBoxesEnabled", "false"), [](Playtest& game) { game.Run(1); }}};
const Shot kGift{"gift", {AmongGiants(5, 300), [](Playtest& game) {
                            // Waits for the widget instead of a fixed time, then gives it a moment
                            // more on screen.
                            game.RunUntilDisplayed("DeclineGift");
                            game.Run(0.2);
                          }}};

const Shot kTutorial{"tutorial", {NewPlayer(), [](Playtest& game) {
                                    game.Run(1);
                                    game.Press("Accept");
                                    game.TapFor(4.3);
                                  }}};

}  // namespace
}  // namespace brawnik
