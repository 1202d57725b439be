#pragma once

#include <memory>
#include <unordered_map>

#include "platform/scene/texture.h"

namespace brawnik::ui {

// The game's one typeface, bold and rounded, with a fallback for the scripts it lacks: a service.
// Lengths are in ems. Throws std::runtime_error when a font file cannot be opened.
class Font {
 public:
  static constexpr float kCapitalHeight = 0.7f;
  static constexpr float kLineHeight = 1.2f;
  // How far a glyph's distance field reaches to either side of its edge.
  static constexpr float kReach = 0.25f;

  // White, with the distance to the glyph's edge as alpha: a half on the edge, more inside.
  struct Field {
    Texture picture;
    Rect bounds;  // of the picture, from the pen's place on the baseline
  };

  Font();
  ~Font();

  float Advance(char32_t character);
  Field DrawField(char32_t character);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace brawnik::ui
