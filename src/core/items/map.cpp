/*
 * Brings a map's lift objects and offers up to date in layers: the built-in list, then the remote
 * values, then the stored save, after which the result is written back. The order matters, because
 * the remote list may drop or reorder items and the save is then matched to what is left, items by
 * Id and offers by number. Two older save keys are converted on the way and deleted.
 */
#include "core/items/map.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "platform/runtime/log.h"
#include "platform/storage/records.h"
#include "rivals/powerups/powerup_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr char kOldWeightKey[] = "Weight_Save";
constexpr char kOldOfferKey[] = "ObjectSkipOffers";
constexpr char kConverting[] = "Converting old save system to new one";

// The one offer that early versions stored.
struct ObjectSkipOfferRemote {
  int OfferNumber = 0;
  // Text here but a number in ObjectSkipOfferData, so the two cannot share a mapper.
  std::string ShowAfterItemUnlocked;
  float Timer = 0;
  bool MoneyHalvedToNextObject = false;
  bool offered = false;

  void MapJson(JsonMapper& json) {
    json("OfferNumber", OfferNumber);
    json("ShowAfterItemUnlocked", ShowAfterItemUnlocked);
    json("Timer", Timer);
    json("MoneyHalvedToNextObject", MoneyHalvedToNextObject);
    json("offered", offered);
  }
};

}  // namespace

void MapRecord::ObjectSkipOfferData::MapJson(JsonMapper& json) {
  json("OfferNumber", OfferNumber);
  json("ShowAfterItemUnlocked", ShowAfterItemUnlocked);
  json("Timer", Timer);
  json("MoneyHalvedToNextObject", MoneyHalvedToNextObject);
  json("offered", offered);
}

PowerupEntry MapRecord::PowerupOfferData::connectedPowerup() const {
  return PowerupManager::instance->FindPowerup(PowerupName);
}

void MapRecord::PowerupOfferData::MapJson(JsonMapper& json) {
  json("PowerupName", PowerupName);
  json("OfferNumber", OfferNumber);
  json("ShowAfterItemUnlocked", ShowAfterItemUnlocked);
  json("offered", offered);
}

void MapRecord::MapJson(JsonMapper& json) {
  json("MapName", MapName);
  json("ItemGroup", ItemGroup);
  json("ObjectSkipOffers", ObjectSkipOffers);
  json("PowerupOffers", PowerupOffers);
}

void Map::Init() {
  GameManager::instance->LoadCharacter();
  // Runs before a remote list can reorder the items, so that each index is the place in the
  // built-in list.
  ItemGroup.Adopt();
  // Set before the save is loaded, since selecting an item there already saves; the group's
  // default action would not save the whole map.
  ItemGroup._SaveGroupAction = [this](brawnik::ItemGroup& group) { SaveGroupAction(group); };
  LoadRemote();
  LoadMapSave();
  SaveMap();
}

void Map::LoadRemote() {
  MapRecord remote;
  // The version is part of the key: version 3 of a map named Gym reads "Gym_Data_V3".
  if (!RemoteConfig::GetRecord(MapName + "_Data_V" + std::to_string(version), remote)) return;
  // An empty remote list clears the offers, whereas an empty item list leaves the items alone.
  ObjectSkipOffers = std::move(remote.ObjectSkipOffers);
  PowerupOffers = std::move(remote.PowerupOffers);
  if (!remote.ItemGroup.items.empty()) ItemGroup.TakeRemoteList(remote.ItemGroup, true);
}

void Map::LoadMapSave() {
  if (!ConvertOldWeightSave()) {
    MapRecord saved;
    // The text goes into a separate record and is checked before Restore, so a save that fails
    // either step changes nothing here.
    const bool loaded = LoadStoredText(MapName + "_Save", [&](const std::string& text) {
      ReadJson(text, saved);
      saved.ItemGroup.CheckedSave();
    });
    if (loaded) Restore(saved);
  }
  // Comes after Restore, so the old offer's flag wins where both saves know the same number.
  if (Store::Has(kOldOfferKey)) ConvertOldOfferSave();
  // Covers a new player and a save whose selected item is gone. The list must not be empty.
  if (!ItemGroup.SellectedItem) ItemGroup.SellectItem(*ItemGroup.items.front(), false);
}

void Map::Restore(const MapRecord& saved) {
  for (const auto& savedItem : saved.ItemGroup.items) {
    Unlockable* const item = ItemGroup.Find(savedItem->Id);
    // Saved items that the map no longer has are skipped, and items that the save does not name
    // keep their state.
    if (!item || !dynamic_cast<const LiftObjectData*>(savedItem.get())) continue;
    item->SetUnlocked(savedItem->Unlocked());
    item->WatchedAds = std::max(savedItem->WatchedAds, 0);
  }
  // Only the flag is taken from the save; an offer's timer and position stay as the map or the
  // remote values set them.
  for (const ObjectSkipOfferData& offer : saved.ObjectSkipOffers) MarkOffered(offer.OfferNumber, offer.offered);
  ItemGroup.SellectAsIn(saved.ItemGroup);
}

bool Map::ConvertOldWeightSave() {
  if (!Store::Has(kOldWeightKey)) return false;
  Log::Info(kConverting);
  const brawnik::ItemGroup saved = brawnik::ItemGroup::ReadSave(kOldWeightKey);
  // Deleted before the result is judged, so a damaged old save is tried once and loading goes on
  // with the newer one.
  Store::Delete(kOldWeightKey);
  if (saved.items.empty()) return false;

  for (const auto& savedItem : saved.items) {
    if (Unlockable* const item = ItemGroup.Find(savedItem->Id)) item->SetUnlocked(savedItem->Unlocked());
  }
  ItemGroup.SellectAsIn(saved);

  // Those versions let a skip leave gaps.
  const auto last =
      std::find_if(ItemGroup.items.rbegin(), ItemGroup.items.rend(), [](const auto& item) { return item->Unlocked(); });
  // Unlocks everything below the highest unlocked item: yes, no, yes, no becomes yes, yes, yes,
  // no. When none is unlocked the range is empty.
  std::for_each(last, ItemGroup.items.rend(), [](const auto& item) { item->SetUnlocked(true); });
  return true;
}

void Map::ConvertOldOfferSave() {
  Log::Info(kConverting);
  ObjectSkipOfferRemote saved;
  if (LoadRecord(kOldOfferKey, saved)) MarkOffered(saved.OfferNumber, saved.offered);
  Store::Delete(kOldOfferKey);
}

void Map::MarkOffered(int offerNumber, bool offered) {
  for (ObjectSkipOfferData& offer : ObjectSkipOffers) {
    if (offer.OfferNumber == offerNumber) offer.offered = offered;
  }
}

void Map::SaveMap() const {
  // Type names are written so that lift objects are read back as LiftObjectData, which Restore
  // insists on.
  SaveRecord<MapRecord>(MapName + "_Save", *this, {.typeNames = true});
  Log::Info("Saved map: " + MapName);
}

}  // namespace brawnik
