#pragma once

#include "core/items/unlockable.h"
#include "platform/scene/texture.h"

namespace brawnik {

// An item of the group "Brush". Its icon is also the shape of its stamp.
class PaintBrush : public Unlockable {
 public:
  void MapJson(JsonMapper& json) override;
  std::string_view JsonTypeName() const override { return "PaintBrush, Brawnik"; }
  void ReadDesign(JsonMapper& json) override;

  TextureRef BrushTexture;
  float BrushSize = 0;  // the stamp's radius in the world
};

// An item of the group "Color".
class PaintColor : public Unlockable {
 public:
  // The item whose colour follows the colour picker.
  static constexpr std::string_view kPickerId = "Color Picker";

  std::string_view JsonTypeName() const override { return "PaintColor, Brawnik"; }
  void ReadDesign(JsonMapper& json) override;

  Color color;
};

}  // namespace brawnik
