/*
 * Shows one picked item and passes its purchase to the item and its equipping to the item's group.
 * SetItem writes the fixed texts once, while OnFrame derives the buttons from the item's state, so
 * a purchase shows without another SetItem.
 */
#include "core/shop/shop_item_description_box_ui.h"

#include "core/items/item_group.h"
#include "core/shop/buy_button.h"
#include "screens/format/kilo_formatter.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {

void ShopItemDescriptionBoxUI::SetItem(Unlockable* item) {
  SellectedItem = item;
  Object().SetShown(item != nullptr);
  if (!item) return;
  itemName->text = item->Id;
  BuyButton->CostText->text = KiloFormatter::numStr(item->GetCost());
  ItemIcon->sprite = AtlasManager::Instance().GetSprite(item->IconSprite);
}

void ShopItemDescriptionBoxUI::Equip() {
  if (SellectedItem && SellectedItem->Unlocked()) SellectedItem->ConnectedGroup->SellectItem(*SellectedItem, false);
}

void ShopItemDescriptionBoxUI::Buy(bool rewarded) {
  if (SellectedItem && !SellectedItem->Unlocked()) SellectedItem->BuyObject(rewarded, "Shop");
}

void ShopItemDescriptionBoxUI::OnFrame() {
  if (!SellectedItem) return;
  const Unlockable& item = *SellectedItem;
  const bool owned = item.Unlocked();
  // The gain changes with the Earning upgrade, which may have been bought since the item was picked.
  itemDescription->text = item.ShopDescription();
  // Exactly one of these three shows: not owned, owned and equipped, or owned and not equipped.
  NotBuyed->SetShown(!owned);
  AlreadyEquippedText->SetShown(owned && item.IsSellected());
  EquipButton->SetShown(owned && !item.IsSellected());
  // An item that costs nothing has no money button, just as its tile shows Reward instead of
  // Price.
  BuyButton->Object().SetShown(item.GetCost() > 0);
  BuyButton->button->interactable = item.IsAffordable();
}

}  // namespace brawnik
