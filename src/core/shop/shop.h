#pragma once

#include <string>
#include <vector>

#include "platform/scene/template.h"

namespace brawnik {

class ItemGroup;
class ShopItemDescriptionBoxUI;
class ShopItemUI;
namespace ui {
class Image;
class ScrollView;
class Widget;
}  // namespace ui

// The shop page: a tab of tiles for each item group, made ahead or when it is first opened, and then kept.
class Shop : public Component {
 public:
  struct ShopPage {
    Handle<ItemGroup> itemGroup;
    std::vector<Handle<ShopItemUI>> GeneratedShopItemUis;
  };

  std::vector<ShopPage> GeneratedPages;
  Template<ShopItemUI> ItemUIReference;
  Handle<ui::ScrollView> ScrollRect;
  Handle<ui::Image> Background;
  Handle<SceneObject> ShopContainer;
  Handle<ShopItemDescriptionBoxUI> DescriptionBox;
  std::vector<std::string> Tabs;  // the groups that have a tab

  void OpenCloseShop();
  // Makes the tabs' tiles while the page is hidden, and has their pictures drawn over the next frames, so that the
  // first opening of the shop or of a tab costs a frame no more than a later one.
  void PrepareAhead();
  // A name that no group has leaves the page empty.
  void ChangePage(const std::string& GroupName);
  void SellectItem(const ShopItemUI& item);

  // Null until a tab is open.
  const ItemGroup* ShownGroup() const { return shownGroup_.Get(); }

 private:
  ItemGroup* FindGroup(const std::string& name) const;
  ShopPage& PageOf(ItemGroup& group);
  // Shows the group's tiles, its equipped item's row first. False if there is no such group.
  bool SetOut(const std::string& GroupName);
  void ScrollToRowOf(const ui::Widget& tile);

  Handle<ItemGroup> shownGroup_;
};

}  // namespace brawnik
