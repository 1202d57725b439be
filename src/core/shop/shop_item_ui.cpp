#include "core/shop/shop_item_ui.h"

#include "core/items/item_group.h"
#include "core/shop/shop.h"
#include "core/shop/shop_item_description_box_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/format/kilo_formatter.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {

void ShopItemUI::Init(Unlockable& item) {
  ConnectedItem = item;
  Object().name = item.Id + " Tile";
  itemName->text = item.Id;
  IconImage->sprite = Silhouette->sprite = AtlasManager::Instance().GetSprite(item.IconSprite);
  const int position = item.ConnectedGroup->PositionOf(item);
  PreviousItem = position >= 2 ? item.ConnectedGroup->At(position - 1) : nullptr;
  Object().Show();
}

// The price may have changed since the tile was made: the cost multiplier comes from the remote configuration.
void ShopItemUI::OnShown() {
  if (ConnectedItem) itemPrice->text = KiloFormatter::numStr(ConnectedItem->GetCost());
}

void ShopItemUI::SellectItem() { UIManager::instance->Shop->SellectItem(*this); }

void ShopItemUI::OnFrame() {
  const Unlockable& item = *ConnectedItem;
  const bool described = UIManager::instance->Shop->DescriptionBox->SellectedItem == ConnectedItem;
  // What is owned can always be equipped, even if it was won out of turn.
  unlocked = item.Unlocked() || !item.ConnectedGroup->IncerimentalUnlock || !PreviousItem || PreviousItem->Unlocked();
  LockedPanel->SetShown(!unlocked);
  UnlockedPanel->SetShown(unlocked);
  Button->interactable = unlocked && !described;
  Highlight->SetShown(described);
  if (!unlocked) return;

  const bool owned = item.Unlocked(), equipped = owned && item.IsSellected();
  Background->color = equipped ? SellectedColor : Color{};
  SellectedText->SetShown(equipped);
  OwnedText->SetShown(owned && !equipped);
  Price->SetShown(!owned && item.GetCost() > 0);
  Reward->SetShown(!owned && item.GetCost() <= 0);
}

}  // namespace brawnik
