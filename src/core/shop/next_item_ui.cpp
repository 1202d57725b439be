/*
 * Offers a lift object for sale: SetItem fills in its name, picture and price, OnFrame keeps the
 * gain and the button current, and Buy hands the purchase to the object.
 */
#include "core/shop/next_item_ui.h"

#include "core/items/item_kinds.h"
#include "core/shop/buy_button.h"
#include "screens/format/kilo_formatter.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {

void NextItemUI::SetItem(LiftObjectData* item) {
  liftObject = item;
  // With null the old texts stay, and OnFrame and Buy do nothing.
  if (!item) return;
  itemName->text = item->Id;
  _itemImage->sprite = AtlasManager::Instance().GetSprite(item->IconSprite);
  if (BuyButton) BuyButton->CostText->text = KiloFormatter::numStr(item->GetCost());
}

void NextItemUI::Buy(bool rewarded) {
  if (liftObject && !liftObject->Unlocked()) liftObject->BuyObject(rewarded, "Ingame");
}

void NextItemUI::OnFrame() {
  if (!liftObject) return;
  if (itemMuscleGain) itemMuscleGain->text = KiloFormatter::numStr(liftObject->GetMuscleGain());
  if (BuyButton) BuyButton->button->interactable = liftObject->IsAffordable();
}

}  // namespace brawnik
