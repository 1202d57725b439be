#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace brawnik {

namespace ui {
class Image;
class SpriteLibrary;
}  // namespace ui

// Finds the icons of items and boosts.
class AtlasManager : public Component {
 public:
  // Looks through the scene when none has been created yet.
  static AtlasManager& Instance();

  // The name under which the first atlas that has the sprite knows it; empty when none has.
  std::string GetSprite(std::string sprite) const;

  std::vector<const ui::SpriteLibrary*> atlasses;

 private:
  void OnCreate() override { instance = this; }

  static inline Handle<AtlasManager> instance;
};

// Looks its image's sprite up in the atlases, when it is first shown.
class AtlasReference : public Component {
 public:
  Handle<ui::Image> image;  // by default, the one on its own object

 private:
  void OnCreate() override;
};

}  // namespace brawnik
