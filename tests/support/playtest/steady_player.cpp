/*
 * Plays the game at a steady pace until it reaches a level, and notes when purchases happen. Each
 * round makes one tap and then buys the next lift object, or failing that any affordable upgrades.
 * Popups are declined before each tap and button press, since they would cover the target.
 */
#include "support/playtest/steady_player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/items/map.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvases.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

// A perfectly even beat would lock onto the length of a lift, and make some upgrades worth nothing and others a lot.
constexpr float kTapGap = 1.f / 3, kTapScatter = 0.1f;
constexpr double kReactionSeconds = 0.3;
constexpr double kLongestPopupSeconds = 30;

constexpr const char* kWaysOut[]{"DeclineGift",        "PowerupOfferClose", "PowerupOfferNoThanks", "ObjectSkipClose",
                                 "ObjectSkipNoThanks", "CollectOffline",    "RateUI/Star3"};

// Popups dim the whole screen, and so do the pages, which are part of the HUD.
bool IsPopupUp() {
  const ui::Widget* const hit = Service<ui::Canvases>().WidgetAt(Service<Display>().Size() - 1.f);
  return hit && !hit->Object().IsWithin(UIManager::instance->IdleCanvas->Object());
}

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

void SteadyPlayer::DeclinePopups() {
  // One time limit covers a whole chain of popups. A popup with no button to press yet is simply
  // waited out until then.
  for (const double end = Elapsed() + kLongestPopupSeconds; IsPopupUp();) {
    if (Elapsed() > end) throw std::runtime_error("a popup has no way out");
    if (!firstGiant && game_.IsDisplayed("GiftScreen/Passed")) firstGiant = Elapsed();
    game_.Run(kReactionSeconds);
    const auto wayOut = std::ranges::find_if(kWaysOut, [this](const char* button) { return game_.CanPress(button); });
    if (wayOut != std::end(kWaysOut)) game_.Press(*wayOut);
  }
}

void SteadyPlayer::Press(std::string_view button) {
  DeclinePopups();
  game_.Press(button);
}

void SteadyPlayer::TapOnce() {
  // Each tap is timed from the previous due time, so small delays do not add up. If 10.0 was due
  // and it is now 10.1, the next falls between 10.23 and 10.43. After a long pause, at 15.0, it
  // falls between 14.9 and 15.1, which prevents a burst of taps to catch up.
  nextTap_ = std::max(nextTap_, Elapsed() - kTapGap) + rhythm_.Next(kTapGap - kTapScatter, kTapGap + kTapScatter);
  game_.RunUntil([this] { return Elapsed() >= nextTap_; });
  DeclinePopups();
  game_.Tap();
}

bool SteadyPlayer::SellFor(double price) {
  // Unsold muscle counts towards the price, so the sale has to come before the purchase.
  if (game_.Game().TotalCurrency() + game_.Player().Muscle() < price) return false;
  Press("Sell");
  game_.Run(kReactionSeconds);
  if (!firstPurchase) firstPurchase = Elapsed();
  return true;
}

void SteadyPlayer::BuyWhatIsDue() {
  if (SellFor(game_.Game().CurrentMap->ItemGroup.At(GameManager::Level() + 1)->GetCost())) {
    Press("BuyNext");
    levelTimes.push_back(Elapsed());
    return;
  }
  for (const CharacterUpgrade* upgrade : {game_.Player().LiftUpgrade.Get(), game_.Player().EarningUpgrade.Get()}) {
    // The maximum is checked first, so no cost is asked for and nothing is sold for a finished
    // upgrade.
    if (upgrade->IsAtMaxLevel() || !SellFor(upgrade->Cost())) continue;
    for (const std::string& button :
         {std::string{"Upgrades"}, "Buy " + upgrade->UpgradeName, std::string{"UpgradesPageClose"}}) {
      Press(button);
      game_.Run(kReactionSeconds);
    }
  }
}

}  // namespace brawnik
