/*
 * Paces the boost offers with two routines. WaitForOfferPopups introduces entries one at a time,
 * as the current map's list and the unlocked item level allow, and gives each a button afterwards.
 * OfferPopupSpawnCycle waits until all have had that first offer, then goes round them again after
 * stretches of undisturbed play. Both show the popup through Offer, and the popupShowed flag set
 * there moves the first routine on.
 */
#include <algorithm>

#include "core/game/game_manager.h"
#include "core/items/map.h"
#include "platform/ui/canvas.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/powerup_offer.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

constexpr int kCycleOff = -1;
constexpr float kWaitWhileBoosted = 5;
constexpr float kWaitAfterAnotherPopup = 10;

bool IsSlotFree() { return !UIManager::instance->ShowingPopup(); }

// An offer that names no entry of the catalogue is never due.
PowerupEntry DueFirstOffer() {
  const GameManager& game = *GameManager::instance;
  for (const Map::PowerupOfferData& offer : game.CurrentMap->PowerupOffers) {
    if (offer.ShowAfterItemUnlocked > game.UnlockedItemToLevel()) continue;
    PowerupEntry entry = offer.connectedPowerup();
    if (entry && !entry->popupShowed) return entry;
  }
  return nullptr;
}

Routine Offer(PowerupEntry entry) {
  const Handle<PowerupOffer> popup = UIManager::instance->powerupOffer;
  popup->ShowPowerupOffer(entry);
  // The popup appears only after a delay, so a single wait for it to be hidden would end at once.
  co_await Until([&] { return popup->Object().IsShown(); });
  co_await Until([&] { return !popup->Object().IsShown(); });
}

}  // namespace

bool PowerupManager::AllOffered() const { return std::ranges::all_of(Powerups, &PowerupClass::popupShowed); }

Routine PowerupManager::WaitForOfferPopups() {
  co_await Until([] { return GameManager::instance->CharacterLoaded && GameManager::instance->CurrentMap; });
  while (!AllOffered()) {
    co_await Until([] { return DueFirstOffer() != nullptr; });
    const PowerupEntry entry = DueFirstOffer();
    co_await Until(GameManager::IsPlayUndisturbed);
    co_await Offer(entry);
    AddPowerupButton(entry);
  }
}

Routine PowerupManager::OfferPopupSpawnCycle() {
  // An empty list must stop here: AllOffered holds for it, and OfferNextInTurn would take a
  // remainder by zero.
  if (OfferSpawnCycleDelay == kCycleOff || Powerups.empty()) co_return;
  co_await Until([this] { return AllOffered(); });
  co_await Until([] { return UIManager::instance->IngameCanvas->IsEnabled(); });
  while (true) {
    float idleSeconds = 0;
    // Disturbed frames add nothing but keep the count: with a delay of 60, 40 idle seconds, an
    // interruption and 20 more are enough.
    while (!GameManager::IsPlayUndisturbed() || idleSeconds < static_cast<float>(OfferSpawnCycleDelay)) {
      if (GameManager::IsPlayUndisturbed()) idleSeconds += Clock::FrameTime();
      co_await NextFrame();
    }
    if (running_.empty()) {
      co_await OfferNextInTurn();
    } else {
      co_await Seconds(kWaitWhileBoosted);
    }
  }
}

// Every entry has been offered once by now, so all of them take part.
Routine PowerupManager::OfferNextInTurn() {
  // The popup's last entry marks the place. Of four, index 3 gives next = 4, which waits out the
  // pause between loops and wraps to 0; an entry not found gives 0 without that pause.
  const auto last = std::ranges::find(Powerups, UIManager::instance->powerupOffer->powerup);
  const size_t next = last == Powerups.end() ? 0 : last - Powerups.begin() + 1;
  if (next == Powerups.size()) co_await Seconds(DelayBetweenOfferLoops);
  if (!IsSlotFree()) {
    co_await Until(IsSlotFree);
    co_await Seconds(kWaitAfterAnotherPopup);
  }
  co_await Until(GameManager::IsPlayUndisturbed);
  co_await Offer(Powerups[next % Powerups.size()]);
}

}  // namespace brawnik
