#pragma once

#include "platform/scene/template.h"
#include "platform/scene/texture.h"

namespace brawnik {

namespace ui {
class Button;
class Image;
}  // namespace ui

// The panel that takes a picture of the painted character, with the logo, and hands it to the share sheet.
class ShareYourWork : public Component {
 public:
  void OpenCloseShare();
  void Share();

  Handle<ui::Button> ShareButton;
  Template<> Logo;
  Handle<ui::Image> Preview;
  Vec3 PreviewDirection{0, 0, -1};
  float padding = 0;

 private:
  void OnShown() override { Start(TakePicture()); }
  Routine TakePicture();

  TextureRef previewTexture;
};

}  // namespace brawnik
