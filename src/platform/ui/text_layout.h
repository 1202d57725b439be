#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace brawnik::ui {

class Font;

enum class Align { Start, Center, End };

// The share of spare room that goes before the content.
constexpr float ShareBefore(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

struct TextFormat {
  float size = 32;  // the em, in design units
  Align align = Align::Center;
  bool wraps = false;

  bool operator==(const TextFormat&) const = default;
};

// A text set in a box whose centre is the origin. It is centred vertically, and made smaller when it would not fit.
struct TextLayout {
  struct Glyph {
    char32_t character;
    Vec2 pen;  // on the baseline
  };

  std::vector<Glyph> glyphs;  // one for each character, spaces and line breaks included
  Vec2 end;                   // where the pen stands after the last
  float size = 0;
};

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace brawnik::ui
