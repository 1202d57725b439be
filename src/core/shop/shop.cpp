#include "core/shop/shop.h"

#include "core/game/game_manager.h"
#include "core/shop/pages.h"
#include "core/shop/shop_item_description_box_ui.h"
#include "core/shop/shop_item_ui.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvases.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "services/sdk/tolvane.h"

namespace brawnik {

void Shop::OpenCloseShop() {
  if (OpenOrClosePage(Object(), "Shop_Page_Opened") && !shownGroup_) ChangePage("LiftObjects");
}

// Each tab is set out as its first opening will show it, and what it shows then is drawn ahead. The page is then
// left as if it had never been opened. Once the player has opened it, what it shows is theirs and is left alone.
void Shop::PrepareAhead() {
  if (shownGroup_ || Object().IsShown()) return;
  for (const std::string& tab : Tabs) {
    if (!SetOut(tab)) continue;
    Background->LayOutNow();
    Service<ui::Canvases>().PrepareAhead(*Background);
  }
  shownGroup_ = nullptr;
}

void Shop::ChangePage(const std::string& GroupName) {
  Tolvane::Event("Shop_Page_Changed", GameManager::Level(), Params::New().Set("Page", GroupName));
  if (!SetOut(GroupName)) Log::Warning("The shop has no item group named " + GroupName);
}

bool Shop::SetOut(const std::string& GroupName) {
  for (const auto& tile : ShopContainer->Children()) tile->Hide();

  shownGroup_ = FindGroup(GroupName);
  DescriptionBox->SetItem(shownGroup_ ? shownGroup_->SellectedItem.get() : nullptr);
  if (!shownGroup_) return false;

  Background->color = shownGroup_->GroupColor;
  const ShopItemUI* equipped = nullptr;
  for (const Handle<ShopItemUI>& tile : PageOf(*shownGroup_).GeneratedShopItemUis) {
    tile->Object().Show();
    if (tile->ConnectedItem->IsSellected()) equipped = tile.Get();
  }
  ScrollRect->SetScroll(0);
  if (equipped) ScrollToRowOf(*equipped->Button);
  return true;
}

// The equipped tile's row comes first in the window, as whole as the first row is at the top of the list. The window
// holds whole rows, so that the row at its top is never cut off under the tabs, also at the end of the list.
void Shop::ScrollToRowOf(const ui::Widget& tile) {
  Background->LayOutNow();  // the page, which sizes the window
  const auto top = [](const ui::Widget& widget) { return widget.Object().LocalPosition().y + widget.Size().y / 2; };
  const Handle<ShopItemUI>& first = PageOf(*shownGroup_).GeneratedShopItemUis.front();
  ScrollRect->SetScroll(top(*first->Button) - top(tile));
}

void Shop::SellectItem(const ShopItemUI& item) { DescriptionBox->SetItem(item.ConnectedItem.Get()); }

// The map's group goes by two names: its own once it has a tab, and "LiftObjects".
ItemGroup* Shop::FindGroup(const std::string& name) const {
  for (const ShopPage& page : GeneratedPages) {
    if (page.itemGroup->ItemGroupName == name) return page.itemGroup.Get();
  }
  return GameManager::instance->GetItemGroup(name);
}

Shop::ShopPage& Shop::PageOf(ItemGroup& group) {
  for (ShopPage& page : GeneratedPages) {
    if (page.itemGroup.Get() == &group) return page;
  }
  ShopPage& page = GeneratedPages.emplace_back(ShopPage{group, {}});
  for (const auto& item : group.items) {
    ShopItemUI& tile = ItemUIReference.Make(*ShopContainer);
    tile.Init(*item);
    page.GeneratedShopItemUis.emplace_back(tile);
  }
  return page;
}

}  // namespace brawnik
