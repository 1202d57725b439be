/*
 * Pictures the game during a rewarded ad, an ad break and an interstitial, each brought on by
 * remote settings or a button from the same level 6 scenario.
 */
#include "shot.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

Scenario AtLevelSix() { return ReturningPlayer().Undisturbed().AtLevel(6).WithMuscle(400).WithMoney(250); }

Scenario InAdBreakMode() {
  Scenario scenario =
      AtLevelSix().WithRemote("AdBreakMode_Android", "true").WithRemote("ShowIntersitialsAfterLevel", "2");
  // The device has to go with the remote key above, which names Android.
  scenario.settings.device = DeviceKind::Android;
  return scenario;
}

const Shot kRewarded{"rewarded_ad", {AtLevelSix(), [](Playtest& game) {
                                       StartAd(game, "WatchAdForNext");
                                       game.Run(1.1);
                                     }}};

// Nothing is pressed here: the break comes up through play time alone.
const Shot kAdBreak{"ad_break", {InAdBreakMode(), [](Playtest& game) { game.Run(46.5); }}};

const Shot kInterstitial{
    "interstitial_ad",
    {AtLevelSix().WithRemote("ShowIntersitialsAfterLevel", "2").WithRemote("interstialPerSecond", "2"),
     [](Playtest& game) { game.Run(3); }}};

}  // namespace
}  // namespace brawnik
