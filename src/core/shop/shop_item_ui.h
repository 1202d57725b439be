#pragma once

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace brawnik {

class Unlockable;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One tile of the shop. It follows its item in every frame: locked, for sale, owned or equipped.
class ShopItemUI : public Component {
 public:
  Color SellectedColor;
  Handle<ui::Button> Button;
  Handle<Unlockable> ConnectedItem;
  Handle<ui::Image> Background;
  Handle<ui::Text> itemName, itemPrice;
  Handle<SceneObject> SellectedText, OwnedText;
  Handle<SceneObject> Price, Reward;
  Handle<SceneObject> UnlockedPanel, LockedPanel;
  Handle<ui::Image> IconImage, Silhouette;
  Handle<SceneObject> Highlight;  // while the description box shows the item

  void Init(Unlockable& item);
  void SellectItem();

 private:
  void OnShown() override;
  void OnFrame() override;

  Handle<Unlockable> PreviousItem;
  bool unlocked = false;  // the tile, not the item
};

}  // namespace brawnik
