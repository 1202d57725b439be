/*
 * Shows the stored offline earnings, then works through the map's skip schedule one entry at a
 * time. WaitForSkipOffer picks the first entry not yet offered, Resolve finds its lift objects,
 * and OfferWhenDue waits until the offer is due or the player has got past it. In both cases the
 * entry is marked as offered and the map is saved.
 */
#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/runtime/log.h"
#include "platform/storage/records.h"
#include "rivals/offers/object_skip_offer.h"
#include "rivals/offers/offline_muscle_ui.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

// One entry of the map's schedule: once `current` is owned, `next` is offered, and `middle` comes with it.
struct Skip {
  // These are references, so the entry must stay in place while a Skip is in use. WaitForSkipOffer
  // erases an entry only when Resolve gave no Skip for it.
  Map::ObjectSkipOfferData& entry;
  LiftObjectData &current, &middle, &next;
};

std::optional<Skip> Resolve(Map::ObjectSkipOfferData& entry, const ItemGroup& group) {
  const auto objectAt = [&](long long steps) {
    // With ShowAfterItemUnlocked at 4, the objects are at positions 4, 5 and 6. In a group of six,
    // At gives null for position 6 and the entry does not resolve.
    return dynamic_cast<LiftObjectData*>(group.At(entry.ShowAfterItemUnlocked + steps));
  };
  if (!objectAt(0) || !objectAt(1) || !objectAt(2)) return std::nullopt;
  return Skip{entry, *objectAt(0), *objectAt(1), *objectAt(2)};
}

bool CanHalfAfford(const Unlockable& item) {
  // Unsold muscle counts as money, at the rate SellMuscles pays for a multiplier of 1.
  return GameManager::instance->TotalCurrency() + GameManager::Player().Muscle() >= item.GetCost() / 2;
}

// Ends when the skip has been shown, which sets `shown`, or the player has got past it.
Routine OfferWhenDue(Skip skip, bool& shown) {
  Log::Info("WaitForSkipOffer " + skip.current.Id + " " + skip.next.Id);
  for (const LiftObjectData* passed : {&skip.next, &skip.middle}) {
    if (!passed->Unlocked()) continue;
    Log::Info(passed->Id + " Unlocked");
    co_return;
  }
  co_await Until([&] { return skip.current.Unlocked(); });
  Log::Info(skip.current.Id + " Unlocked");

  float waited = 0;
  while (true) {
    if (skip.next.Unlocked()) co_return;
    // With MoneyHalvedToNextObject set, having half the price ends the wait before the timer does.
    if (waited > skip.entry.Timer || (skip.entry.MoneyHalvedToNextObject && CanHalfAfford(skip.next))) break;
    if (GameManager::IsPlayUndisturbed()) waited += Clock::FrameTime();
    co_await NextFrame();
  }
  skip.entry.offered = true;
  co_await Until(GameManager::IsPlayUndisturbed);
  // The wait above can be long, and the player may have unlocked the middle object during it.
  if (skip.middle.Unlocked()) co_return;
  UIManager::instance->objectSkipOffer->ShowOffer(skip.current, skip.next);
  shown = true;
}

}  // namespace

bool GameManager::IsPlayUndisturbed() { return instance->inIdle && !UIManager::instance->ShowingPopup(); }

void GameManager::ShowOfflineEarning() {
  if (LoadRecord(kOfflineEarnKey, offlineEarn)) UIManager::instance->offlineMuscleUI->ShowOfflineMuscleUI(offlineEarn);
  // Deleted even when it could not be read, so one absence is not rewarded twice.
  Store::Delete(kOfflineEarnKey);
}

Routine GameManager::WaitForSkipOffer() {
  co_await Until([this] { return CharacterLoaded; });
  ShowOfflineEarning();

  auto& entries = CurrentMap->ObjectSkipOffers;
  while (true) {
    const auto entry = std::ranges::find(entries, false, &Map::ObjectSkipOfferData::offered);
    if (entry == entries.end()) break;
    Log::Info("WaitForSkipOffer");
    if (const std::optional<Skip> skip = Resolve(*entry, CurrentMap->ItemGroup)) {
      bool shown = false;
      co_await OfferWhenDue(*skip, shown);
      entry->offered = true;
      CurrentMap->SaveMap();
      if (shown) continue;  // the next one starts waiting behind it at once
    } else {
      // Erasing invalidates `entry`, so the loop searches again from the start.
      entries.erase(entry);
    }
    co_await NextFrame();
  }
  Log::Info("No more offers");
}

}  // namespace brawnik
