#pragma once

#include <string>

#include "platform/scene/component.h"

namespace brawnik {

namespace ui {
class Image;
class WorldCanvas;
}  // namespace ui

// Shows the studio's logo in the loading scene, at the origin and through the main camera, if the build has one.
class TolvaneStudioLogoHelper : public Component {
 public:
  // Set by the scene.
  Handle<ui::WorldCanvas> canvas;
  Handle<ui::Image> logoImage;
  std::string sprite = "StudioLogo";  // in assets/sprites/TolvaneResources

 private:
  void OnShown() override;
};

}  // namespace brawnik
