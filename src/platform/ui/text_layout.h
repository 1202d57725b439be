#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/ui/font.h"

namespace brawnik::ui {

enum class Align { Start, Center, End };

// The share of spare room that goes before the content.
constexpr float ShareBefore(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

struct TextFormat {
  float size = 32;  // the em, in design units
  Align align =
      Align::Center;  // Start is the left of a line that reads left to right, and the right of one that doesn't
  bool wraps = false;
  // A line that only fits smaller than this share of the size is set at it instead, and cut short with an ellipsis.
  float smallest = 0.5f;

  bool operator==(const TextFormat&) const = default;
};

// Words shaped into glyphs, which is slow: a text is shaped when its words change, and laid out again for each new box
// or format.
struct ShapedText {
  // Characters in one face, script and direction, with their glyphs from left to right.
  struct Run {
    std::size_t start, end;
    bool rightToLeft, spaced;
    std::vector<Font::ShapedGlyph> glyphs;
  };
  // The characters between line breaks, in the order they are read.
  struct Paragraph {
    std::size_t start, end;
    bool rightToLeft;
    std::vector<std::uint32_t> types;  // of each character, for ordering its lines
    std::vector<std::int8_t> levels;   // of embedding: odd ones read right to left
    std::vector<Run> runs;
  };

  std::u32string characters;    // as typed, but for control characters, which are set as nothing
  std::vector<float> advances;  // of each character with the room after it; the first of a cluster takes it all
  std::vector<Paragraph> paragraphs;
};

ShapedText ShapeText(Font& font, std::string_view text);

// A text set in a box whose centre is the origin. It is centred vertically, and made smaller when it would not fit.
struct TextLayout {
  struct Glyph {
    Font::GlyphId id;
    Vec2 pen;  // on the baseline
  };

  std::vector<Glyph> glyphs;  // in no particular order
  std::vector<Vec2> carets;   // on the baseline before each character, in the order they are read
  Vec2 end;                   // and after the last
  float size = 0;
};

TextLayout LayOutText(Font& font, const ShapedText& text, const TextFormat& format, Vec2 box);
TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

}  // namespace brawnik::ui
