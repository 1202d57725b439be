#pragma once

#include "platform/scene/component.h"

namespace brawnik {

class BuyButton;
class RewardedButton;
class Unlockable;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The shop's close-up of one item, with the buttons that buy or equip it.
class ShopItemDescriptionBoxUI : public Component {
 public:
  Handle<ui::Text> itemName, itemDescription;
  Handle<ui::Image> ItemIcon;
  Handle<SceneObject> EquipButton, AlreadyEquippedText;
  Handle<brawnik::BuyButton> BuyButton;
  Handle<SceneObject> NotBuyed;
  Handle<brawnik::RewardedButton> RewardedButton;
  Handle<Unlockable> SellectedItem;

  // Null hides the box.
  void SetItem(Unlockable* item);
  void Equip();
  void Buy(bool rewarded);

 private:
  void OnFrame() override;
};

}  // namespace brawnik
