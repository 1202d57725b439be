/*
 * Loads the gift boxes from remote configuration, resolves their items, restores which were
 * already shown and places a marker for each gift still open. Boxes without an item are dropped
 * before any index is handed out, because a box's position picks its giant and is kept in its
 * marker.
 */
#include "rivals/gifts/gift_box_manager.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/markers/ribbon.h"
#include "platform/scene/single_instance.h"
#include "platform/storage/records.h"
#include "rivals/giants/giant_manager.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr char kKey[] = "GiftBoxes";

// Gives each box its item, and drops those that name none.
void FindItems(GiftBoxManager::GiftBoxesData& data) {
  for (const auto& box : data.GiftBoxes) box->GiftItem = GameManager::instance->GetItemByName(box->GiftItemName);
  std::erase_if(data.GiftBoxes, [](const auto& box) { return !box->GiftItem; });
}

}  // namespace

void GiftBox::MapJson(JsonMapper& json) {
  json("Height", Height);
  json("Showed", Showed);
  json("GiftItemName", GiftItemName);
}

void GiftBoxManager::GiftBoxesData::MapJson(JsonMapper& json) { json.Required("GiftBoxes", GiftBoxes); }

void GiftBoxManager::OnCreate() { BecomeInstance(Instance, *this); }

void GiftBoxManager::OnFirstFrame() {
  if (!RemoteConfig::GetBool("GiftBoxesEnabled", true)) return Object().Hide();
  RemoteConfig::GetRecord(kKey, giftBoxesData);
  FindItems(giftBoxesData);
  RestoreShown();
  SpawnGiftBoxes();
}

// Boxes are matched by item name instead of position, so the flags survive a reordered remote
// list. Only Showed is taken over; a missing or unreadable record changes nothing.
void GiftBoxManager::RestoreShown() {
  GiftBoxesData stored;
  if (Store::GetText(kKey).empty() || !LoadRecord(kKey, stored)) return;
  auto& boxes = giftBoxesData.GiftBoxes;
  for (const auto& storedBox : stored.GiftBoxes) {
    const auto box = std::ranges::find(boxes, storedBox->GiftItemName, &GiftBox::GiftItemName);
    if (box != boxes.end()) (*box)->Showed = storedBox->Showed;
  }
}

// The wait lets the giants appear.
Routine GiftBoxManager::CheckGiftBoxes() {
  co_await Seconds(2);
  const UIManager& hub = *UIManager::instance;
  const auto& giants = GiantManager::Instance->allGiantCharacterControllerList;
  for (std::size_t i = 0; i < giftBoxesData.GiftBoxes.size(); ++i) {
    const auto& box = giftBoxesData.GiftBoxes[i];
    // A skipped box still uses up its index, so the others stay with their own giants.
    if (box->Showed || box->GiftItem->Unlocked()) continue;
    Ribbon& marker = hub.RibbonRef.Make(*hub.RibbonHolder);
    marker.giftIndex = static_cast<int>(i);
    // With three giants, boxes 0 to 2 are bound to them and box 3 gets no bound object.
    if (i < giants.size()) marker.boundedObject = giants[i];
    marker.SetUnlockable(box);
  }
}

}  // namespace brawnik
