#pragma once

#include "platform/vendor/placeholder_ads.h"
#include "support/playtest/playtest.h"

// Rewarded ads as a player meets them. Each function waits until the button can be pressed, presses it, and returns
// once the game has heard how the ad ended.
namespace brawnik {

void WatchAd(Playtest& game, std::string_view button);
void SkipAd(Playtest& game, std::string_view button);
void FailAd(Playtest& game, std::string_view button);

// Presses the button and returns while the ad plays; FinishAd then sits it out.
void StartAd(Playtest& game, std::string_view button);
void FinishAd(Playtest& game);

// The network of the present run, to make it misbehave.
PlaceholderAds& AdNetwork();

}  // namespace brawnik
