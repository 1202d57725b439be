/*
 * Plays rewarded ads through the game's own buttons. The start of an ad is recognised by its
 * widget, and its end by the "RewardedAds" entry leaving the game's list of pause jobs.
 */
#include "support/playtest/ads.h"

#include <algorithm>

#include "services/game/sdk_manager.h"

namespace brawnik {
namespace {

// A button on a card that is still growing would slip away from under the pointer.
void PressWhenReady(Playtest& game, std::string_view button) {
  // Holds the position at the previous check. A button that went from x = 100 to 108 is still
  // moving; one that then reaches 109 has moved less than 2 and gets pressed.
  Vec3 place{-1};
  game.RunUntil([&] {
    if (!game.CanPress(button)) return false;
    const Vec3 now = game.Find(button).Position();
    return glm::distance(std::exchange(place, now), now) < 2;
  });
  game.Press(button);
}

}  // namespace

PlaceholderAds& AdNetwork() { return *PlaceholderAds::UseUnlessReplaced(); }

void StartAd(Playtest& game, std::string_view button) {
  PressWhenReady(game, button);
  game.RunUntilDisplayed("RewardedAd", 1);
}

void FinishAd(Playtest& game) {
  // With no such entry this returns at once, so the ad must have begun before the call.
  game.RunUntil([] { return std::ranges::count(SDKManager::instance->PauseInterstitialJobs, "RewardedAds") == 0; });
}

void WatchAd(Playtest& game, std::string_view button) {
  StartAd(game, button);
  FinishAd(game);
}

void SkipAd(Playtest& game, std::string_view button) {
  StartAd(game, button);
  game.Press("SkipAd");
  FinishAd(game);
}

void FailAd(Playtest& game, std::string_view button) {
  // Stays set until the game has dealt with the failure, then is cleared so that later ads can
  // show.
  AdNetwork().failsToShow = true;
  PressWhenReady(game, button);
  FinishAd(game);
  AdNetwork().failsToShow = false;
}

}  // namespace brawnik
