/*
 * Pictures the boosts and the offers that surround them. Most shots silence the popups with
 * Undisturbed and switch on by remote value just the one they are after, then wait for its widget
 * or for a fixed time.
 */
#include "shot.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

Scenario Lifter(int level, float muscle) { return ReturningPlayer().AtLevel(level).WithMuscle(muscle).WithMoney(120); }

Scenario WithoutBoostOffers(Scenario scenario) {
  // Replaces the offers' data with a single skip offer, due after item 7; kSkip therefore starts
  // at level 7.
  return scenario.WithRemote("Garden_Data_V1", R"({"ObjectSkipOffers": [{"ShowAfterItemUnlocked": 7, "Timer": 1}]})");
}

// Until the widget has finished growing into view.
auto UntilSettled(std::string widget) {
  // Captures the name by value, because the returned function runs long after the parameter is
  // gone.
  return [widget](Playtest& game) {
    game.RunUntilDisplayed(widget);
    game.Run(0.8);
  };
}

const Shot kOffer{"boost_offer", {Lifter(3, 90), UntilSettled("PowerupOfferClose")}};

// The first boost has run for over 13 seconds at the picture (8 + 5.15) and the second for about
// 5, so their timers differ.
const Shot kRunning{
    "boosts_running",
    {Lifter(8, 1500).Undisturbed().WithRemote("ShowAllPowerupButtonsStartup", "true"), [](Playtest& game) {
       WatchAd(game, "2X MUSCLE");
       game.Run(8);
       WatchAd(game, "AUTO TAP");
       game.Run(5.15);
     }}};

// Only 0.8 seconds after the ad, to catch the boost while it is starting.
const Shot kStarting{
    "boost_starting",
    {Lifter(8, 1500).Undisturbed().WithRemote("ShowAllPowerupButtonsStartup", "true"), [](Playtest& game) {
       WatchAd(game, "TWO HANDS");
       game.Run(0.8);
     }}};

const Shot kMiniPopup{
    "mini_popup",
    {Lifter(4, 200).Undisturbed().WithRemote("MiniPopupEnabled", "true").WithRemote("MiniPopupDelay", "2"),
     [](Playtest& game) { game.Run(6); }}};

const Shot kMultiplier{
    "sell_multiplier",
    {Lifter(4, 400).Undisturbed().WithRemote("MultipliedSellEnabled", "true"), [](Playtest& game) { game.Run(12); }}};

const Shot kSkip{"object_skip", {WithoutBoostOffers(Lifter(7, 600).Undisturbed()), UntilSettled("ObjectSkipClose")}};

// The widget belongs to the restarted game, so the wait for it can begin only after Restart.
const Shot kOffline{"offline_earnings", {Lifter(10, 4200).Undisturbed(), [](Playtest& game) {
                                           game.Restart(3600);
                                           UntilSettled("OfflineEarnings")(game);
                                         }}};

}  // namespace
}  // namespace brawnik
