/*
 * Loads a group of unlockable items, selects among them and saves the result. LoadGroup first ties
 * the items to the group, then applies the remote list, which may shorten it, and lastly restores
 * unlocks, watched ads and the selection from the save. Restored and new selections both go
 * through SellectItem, which announces a first unlock, raises the signal and saves. Built-in,
 * remote and saved items are matched by Id.
 */
#include "core/items/item_group.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/items/level_milestones.h"
#include "platform/runtime/log.h"
#include "platform/storage/records.h"
#include "screens/sound/sound_manager.h"
#include "services/sdk/live_ops_offer_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

void CelebrateNewLevel() {
  CharacterController& player = GameManager::Player();
  player.Confetti.Make(player.Object());
  SoundManager::instance->PlayConfettiSound();

  // With the map's LastUnlocked at 5, level 5 is reported as started and level 4 as completed.
  const int level = GameManager::Level();
  Tolvane::LevelStarted(level, std::to_string(level));
  Tolvane::LevelCompleted(level - 1, std::to_string(level - 1));
  LiveOpsOfferManager::GetInstance().RequestOffer("item_selected");
  ReportLevelMilestone(level - 1);
}

// Gives false unless both items are lift objects, and TakeRemoteList then skips the entry. A
// negative gain counts as 0.
bool TakeLiftObjectValues(Unlockable& local, const Unlockable& remote) {
  auto* const liftObject = dynamic_cast<LiftObjectData*>(&local);
  const auto* const values = dynamic_cast<const LiftObjectData*>(&remote);
  if (liftObject && values) liftObject->MuscleGain = std::max(values->MuscleGain, 0);
  return liftObject && values;
}

}  // namespace

void ItemGroup::SellectItem(Unlockable& item, bool isTemp) {
  // A temporary selection only raises the signal: it unlocks nothing, leaves the level alone and
  // is not saved.
  if (isTemp) {
    TempSellectedItem = item;
    return SellectItemAction(item);
  }
  // Raised before the announcement, which reports the level. Going back from item 7 to item 3
  // keeps it at 7.
  LastUnlocked = std::max(LastUnlocked, item.index);
  // Must come before SetUnlocked, as the flag still tells here whether this is the first unlock.
  if (!item.Unlocked()) AnnounceFirstUnlock(item);
  item.SetUnlocked(true);
  SellectedItem = item.shared_from_this();
  SellectItemAction(item);
  SaveGroup();
}

void ItemGroup::AnnounceFirstUnlock(Unlockable& item) const {
  GameManager::instance->NewItemUnlockedAction(item);
  Tolvane::Event("UnlockItem", GameManager::Level(), Params::New().Set("item", item.Id));
  if (ItemGroupName == "Weight") CelebrateNewLevel();
}

void ItemGroup::Save() const { SaveRecord(ItemGroupName + "_Save", *this, {.indented = true}); }

void ItemGroup::LoadGroup() {
  if (items.empty()) return;
  Adopt();
  LoadRemote(*items.front());
  // Done after the remote step, so that items it dropped do not get into AllItems.
  for (const auto& item : items) GameManager::instance->AllItems.emplace_back(*item);

  const ItemGroup saved = ReadSave(ItemGroupName + "_Save");
  for (const auto& savedItem : saved.items) {
    Unlockable* const item = Find(savedItem->Id);
    if (!item) continue;
    // The save can only add unlocks; an item that is already unlocked stays so.
    if (savedItem->Unlocked()) item->SetUnlocked(true);
    item->WatchedAds = std::max(savedItem->WatchedAds, 0);
  }
  // Without a usable saved selection the first item is taken, and SellectItem unlocks it if need
  // be.
  if (!SellectAsIn(saved)) SellectItem(*items.front(), false);
}

ItemGroup ItemGroup::ReadSave(const std::string& key) {
  ItemGroup saved;
  // CheckedSave returns a reference to the temporary, which lives until the assignment has copied
  // it. If it throws, `saved` stays empty.
  LoadStoredText(key, [&](const std::string& text) { saved = FromJson<ItemGroup>(text).CheckedSave(); });
  return saved;
}

const ItemGroup& ItemGroup::CheckedSave() const {
  if (items.empty()) throw JsonError("items: is missing");
  return *this;
}

void ItemGroup::LoadRemote(const Unlockable& sample) {
  const std::string key = ItemGroupName + "_ItemGroupValues";
  if (RemoteConfig::Get(key).empty()) return;
  Log::Info("RemoteConfig Available for " + key);
  ItemGroup remote;
  // The first item decides for the whole group: the pointer turns into `ofLiftObjects`, true when
  // the cast succeeds.
  if (RemoteConfig::GetRecord(key, remote)) TakeRemoteList(remote, dynamic_cast<const LiftObjectData*>(&sample));
}

void ItemGroup::Adopt() {
  for (int position = 0; const auto& item : items) {
    item->ConnectedGroup = this;
    item->index = position++;
  }
}

void ItemGroup::TakeRemoteList(const ItemGroup& remote, bool ofLiftObjects) {
  Items named;
  for (const auto& values : remote.items) {
    Unlockable* const item = Find(values->Id);
    if (!item || (ofLiftObjects && !TakeLiftObjectValues(*item, *values))) continue;
    item->Cost = values->Cost;
    item->RequiredAdsToUnlock = values->RequiredAdsToUnlock;
    if (!ofLiftObjects) {
      item->SetUnlocked(values->Unlocked());
      Log::Info("Remote applied for object " + item->Id);
    }
    // The group takes over the remote selection and order: from A, B, C and a remote list of C, A
    // it becomes C, A.
    named.push_back(item->shared_from_this());
  }
  // An empty list would leave LoadGroup no first item to fall back on.
  if (named.empty()) return Log::Notice("The remote list for \"" + ItemGroupName + "\" names no item and is not used");
  items = std::move(named);
}

bool ItemGroup::SellectAsIn(const ItemGroup& saved) {
  Unlockable* const item = saved.SellectedItem ? Find(saved.SellectedItem->Id) : nullptr;
  if (item) SellectItem(*item, false);
  return item;
}

Unlockable* ItemGroup::Find(std::string_view id) const {
  const auto found = std::ranges::find_if(items, [id](const auto& item) { return item->Id == id; });
  return found == items.end() ? nullptr : found->get();
}

Unlockable* ItemGroup::At(long long position) const {
  return position >= 0 && position < std::ssize(items) ? items[position].get() : nullptr;
}

int ItemGroup::PositionOf(const Unlockable& item) const {
  // Compares addresses, not ids. An item outside the group gives the size of the list.
  return static_cast<int>(std::ranges::find(items, &item, &std::shared_ptr<Unlockable>::get) - items.begin());
}

// Serves the save and the remote list alike. LastUnlocked and the items' index are not part of it;
// SellectItem and Adopt set them again in each run.
void ItemGroup::MapJson(JsonMapper& json) {
  json("ItemGroupName", ItemGroupName);
  json("items", items);
  json("SellectedItem", SellectedItem);
  json("IncerimentalUnlock", IncerimentalUnlock);
}

}  // namespace brawnik
