/*
 * Reads the paint items' own fields from JSON, and checks a brush before its icon is drawn into
 * the texture it stamps with.
 */
#include "screens/paint/paint_items.h"

#include "platform/runtime/runtime.h"
#include "platform/storage/json.h"
#include "platform/ui/sprite_library.h"

namespace brawnik {

void PaintBrush::MapJson(JsonMapper& json) {
  Unlockable::MapJson(json);
  json("BrushSize", BrushSize);
}

void PaintBrush::ReadDesign(JsonMapper& json) {
  constexpr int kStampPixels = 128;
  Unlockable::ReadDesign(json);
  const ui::SpriteLibrary& sprites = Service<ui::SpriteLibrary>();
  if (!sprites.Has(IconSprite)) json.Fail("icon", "names no file in assets/sprites");
  // Written as a negation so that NaN fails too. ContinueStroke advances by at most this radius,
  // so at zero it would never reach the end of a line.
  if (!(BrushSize >= 0.01f)) json.Fail("BrushSize", "must be at least 0.01");
  BrushTexture = std::make_shared<Texture>(sprites.Draw(IconSprite, kStampPixels));
}

void PaintColor::ReadDesign(JsonMapper& json) {
  Unlockable::ReadDesign(json);
  json.Required("color", color);
}

}  // namespace brawnik
