#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/colored_widget.h"

namespace brawnik {
class Texture;
}

namespace brawnik::ui {

// Shows the first that it has of a texture, a sprite and a rounded box, multiplied by its colour.
// Outline and shadow are for the rounded box; pictures bring their own.
class Image : public ColoredWidget {
 public:
  enum class FillFrom { Left, Bottom, Clockwise };  // clockwise is for a box, and draws it as a disc

  // As a radius: as round as the box allows.
  static constexpr float kRound = 1e6f;

  std::shared_ptr<const Texture> texture;
  std::string sprite;  // a name in the SpriteLibrary
  std::optional<float> cornerRadius;

  bool stretches = false;  // a picture otherwise keeps its proportions
  float sliceCorner = 0;   // above 0, the sprite is drawn as a hollow frame with corners of that size
  float blur = 0;          // of the box's edge
  Color bottomTint;        // multiplies the colour more and more toward the bottom

  float fill = 1;  // the share that is drawn
  FillFrom fillFrom = FillFrom::Left;

  void Draw(Painter& painter) override;
  void AddSprites(Sprites& sprites) const override;

 protected:
  // Draws the box pushed that share of the way down onto its shadow, and leaves the pen there.
  void DrawBox(Painter& painter, float sunk);

 private:
  void DrawPicture(Painter& painter);
  float SpriteUnits() const;
  Rect Filled(Rect rect) const;
  Color BottomColor() const;
};

}  // namespace brawnik::ui
