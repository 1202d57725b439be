#include "support/playtest/steady_player.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/items/map.h"

namespace brawnik {
namespace {

// A perfectly even beat would lock onto the length of a lift, and make some upgrades worth nothing and others a lot.
constexpr float kTapGap = 1.f / 3, kTapScatter = 0.1f;
constexpr double kReactionSeconds = 0.3;

}  // namespace

void SteadyPlayer::PlayToLevel(int level, double mostSeconds) {
  while (GameManager::Level() < level) {
    if (Elapsed() > mostSeconds) {
      throw std::runtime_error(fmt::format("only at level {} after {} s", GameManager::Level(), mostSeconds));
    }
    TapOnce();
    BuyWhatIsDue();
  }
}

void SteadyPlayer::TapOnce() {
  nextTap_ = std::max(nextTap_, Elapsed() - kTapGap) + rhythm_.Next(kTapGap - kTapScatter, kTapGap + kTapScatter);
  game_.RunUntil([this] { return Elapsed() >= nextTap_; });
  game_.Tap();
}

bool SteadyPlayer::SellFor(double price) {
  if (game_.Game().TotalCurrency() + game_.Player().Muscle() < price) return false;
  game_.Press("Sell");
  game_.Run(kReactionSeconds);
  if (!firstPurchase) firstPurchase = Elapsed();
  return true;
}

void SteadyPlayer::BuyWhatIsDue() {
  if (SellFor(game_.Game().CurrentMap->ItemGroup.At(GameManager::Level() + 1)->GetCost())) {
    game_.Press("BuyNext");
    levelTimes.push_back(Elapsed());
    return;
  }
  for (const CharacterUpgrade* upgrade : {game_.Player().LiftUpgrade.Get(), game_.Player().EarningUpgrade.Get()}) {
    if (upgrade->IsAtMaxLevel() || !SellFor(upgrade->Cost())) continue;
    for (const std::string& button :
         {std::string{"Upgrades"}, "Buy " + upgrade->UpgradeName, std::string{"UpgradesPageClose"}}) {
      game_.Press(button);
      game_.Run(kReactionSeconds);
    }
  }
}

}  // namespace brawnik
