#pragma once

#include "core/shop/shop_open_close_button.h"

namespace brawnik {

namespace ui {
class Text;
}

// The button of the upgrades page. Its badge counts the upgrades that the player can afford.
class UpgradesOpenButton : public ShopOpenCloseButton {
 public:
  static int CountAffordableUpgrades();

  Handle<SceneObject> Notifier;
  Handle<ui::Text> NotifierText;

 private:
  void OnFrame() override;
};

}  // namespace brawnik
