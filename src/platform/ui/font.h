#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/texture.h"

namespace brawnik::ui {

// The game's typeface, bold and rounded, and behind it faces for the scripts it lacks, tried character by character: a
// service. It shapes runs of text into glyphs and draws their distance fields. Lengths are in ems. Throws
// std::runtime_error when a font file cannot be opened.
class Font {
 public:
  static constexpr float kCapitalHeight = 0.7f;
  static constexpr float kLineHeight = 1.2f;
  // How far a glyph's distance field reaches to either side of its edge.
  static constexpr float kReach = 0.25f;

  // A glyph of one of the faces.
  struct GlyphId {
    std::uint32_t face = 0, index = 0;

    bool operator==(const GlyphId&) const = default;
  };

  struct ShapedGlyph {
    GlyphId id;
    std::uint32_t cluster;  // the index of the first character it draws, in the text that was shaped
    float advance;
    Vec2 offset;  // from the pen
  };

  // White, with the distance to the glyph's edge as alpha: a half on the edge, more inside.
  struct Field {
    Texture picture;
    Rect bounds;  // of the picture, from the pen's place on the baseline
  };

  Font();
  ~Font();

  // The first face that has the character, or the main face when none has it.
  std::uint32_t FaceFor(char32_t character) const;
  bool Has(std::uint32_t face, char32_t character) const;
  std::uint32_t MainGlyph(char32_t character) const;

  // The characters [start, end) of `text` in one face, one script and one direction, the whole text serving as the
  // context that joins letters across the cut. The glyphs come from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t start, std::size_t end, std::uint32_t face,
                                 bool rightToLeft);
  // How often Shape has run, for checking that text is shaped only when it changes.
  long ShapedRuns() const { return shapedRuns_; }

  Field DrawField(GlyphId glyph);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
  long shapedRuns_ = 0;
};

}  // namespace brawnik::ui
