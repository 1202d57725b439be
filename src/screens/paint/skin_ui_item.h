#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "screens/paint/skin.h"

namespace brawnik {

namespace ui {
class Button;
class Image;
}  // namespace ui

// One card of the list of skins. Once its skin is removed, it is greyed out until the page is drawn again.
class SkinUIItem : public Component {
 public:
  void SetSkin(std::shared_ptr<Skin> skin);
  void SellectSkin();
  // The file stays, and so does the first skin of the list, which the character falls back on.
  void RemoveSkin();

  Handle<ui::Button> BackgroundImage;
  Handle<ui::Image> Picture;
  Handle<SceneObject> SellectedIcon, RemoveButton;
  Color SellectedColor, UnSellectedColor;

 private:
  void OnFrame() override;

  std::shared_ptr<Skin> connectedSkin;
};

}  // namespace brawnik
