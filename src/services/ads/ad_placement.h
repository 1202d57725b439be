#pragma once

// What the SDK's reports say about where an ad was asked for. The numbers go on the wire.
namespace brawnik {

struct BriskoRewardedAd {
  enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
  enum class RewardedAdSource { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };
};

struct BriskoInterstitialAd {
  enum class InterstitialAdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };
};

using RewardedAdCategory = BriskoRewardedAd::RewardedAdCategory;
using RewardedAdSource = BriskoRewardedAd::RewardedAdSource;
using InterstitialAdSource = BriskoInterstitialAd::InterstitialAdSource;

enum class BKRewardedAdResult { Failed, Skipped, Finished };

}  // namespace brawnik
