/*
 * Offers the multiplied sale when money and muscle together cover a set share of the next locked
 * item's cost. The routine waits for the required level, then loops for good, with a pause after
 * each offer.
 */
#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/runtime/log.h"
#include "rivals/offers/multiplied_sell.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

// Muscle counts as the money it would sell for.
double PercentAffordable(const Unlockable& item) {
  // With 300 in money, 200 in muscle and a cost of 1000, the result is 50.
  const auto worth = static_cast<float>(GameManager::instance->TotalCurrency() + GameManager::Player().Muscle());
  return worth / item.GetCost() * 100;
}

}  // namespace

Routine UIManager::MultipliedSellCoroutine() {
  co_await Until([this] { return GameManager::Level() >= ShowMultipliedSellAfterLevel; });
  while (true) {
    // A copy is needed: RefreshNextItems moves NextWeightItem on once the item is unlocked, and
    // the wait below would then be asking about a different item.
    const Handle<Unlockable> goal = NextWeightItem;
    if (!goal) {
      co_await Seconds(1);
      continue;
    }
    if (PercentAffordable(*goal) >= ShowMultipliedSellPercantage) {
      MultipliedSellButton->Object().Show();
      // Ends when the button is hidden or the goal is unlocked; only the latter still has to close
      // the offer. The delay follows in both cases.
      co_await Until([&] { return !MultipliedSellButton->Object().IsShown() || goal->Unlocked(); });
      if (goal->Unlocked()) {
        Log::Info("next item unlocked");
        MultipliedSellButton->Close();
      }
      co_await Seconds(ShowMultipliedSellAfterDelay);
    }
    co_await NextFrame();
  }
}

}  // namespace brawnik
