/*
 * Turns text into placed glyphs and caret positions in two stages. Shaping splits the text at line
 * breaks into paragraphs, resolves their directions with FriBidi and shapes runs of one face,
 * script and direction; its widths are in ems, so the result serves any size and box. Layout then
 * breaks lines, picks a size that fits the box and places each line's glyphs from left to right.
 * Breaking, fitting and cutting all measure with the advances that shaping stores per character,
 * indexed like the decoded text.
 */
#include "platform/ui/text_layout.h"

#include <fribidi.h>
#include <harfbuzz/hb.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/storage/utf8.h"

namespace brawnik::ui {
namespace {

// The buffers for types and levels are handed to FriBidi by reinterpret_cast, which needs elements
// of the same size.
static_assert(sizeof(FriBidiCharType) == sizeof(std::uint32_t) && sizeof(FriBidiLevel) == sizeof(std::int8_t));

// Room between letters for their outlines, left out in the scripts whose letters join.
constexpr float kLetterSpacing = 0.025f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedSize = 6;
// A control character is replaced by the zero-width space, not removed, so that every later
// character keeps its index.
constexpr char32_t kEllipsis = U'…', kNothing = U'\u200B';

// The characters at which FirstLine may break. A no-break space is not among them, so it holds its
// neighbours together and counts towards a line's width.
bool IsSpace(char32_t character) { return character == ' ' || character == '\n'; }

// A control character has no glyph; a tab is a space, and a line break stays one.
char32_t AsSet(char32_t character) {
  if (character == '\n' || character == ' ') return character;
  if (character == '\t' || character == U'\u2028' || character == U'\u2029') return ' ';
  return character < 0x20 || (character >= 0x7F && character < 0xA0) ? kNothing : character;
}

// Extra spacing would tear the strokes that connect letters in these scripts.
bool Joins(hb_script_t script) {
  for (const hb_script_t joined : {HB_SCRIPT_ARABIC, HB_SCRIPT_SYRIAC, HB_SCRIPT_NKO, HB_SCRIPT_MONGOLIAN,
                                   HB_SCRIPT_DEVANAGARI, HB_SCRIPT_BENGALI, HB_SCRIPT_GURMUKHI}) {
    if (script == joined) return true;
  }
  return false;
}

// Splits [start, end) into runs of one face, script and direction, and shapes each one. A character of no script of
// its own, such as a space, a digit or a mark, stays in the run before it when that run's face has it.
void ShapeParagraph(Font& font, ShapedText& text, ShapedText::Paragraph& paragraph) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  struct Pending {
    std::size_t start;
    std::int8_t level;
    std::uint32_t face;
    hb_script_t script;
  };
  std::vector<Pending> pending;
  for (std::size_t i = paragraph.start; i < paragraph.end; ++i) {
    const char32_t character = text.characters[i];
    const std::int8_t level = paragraph.levels[i - paragraph.start];
    const hb_script_t script = hb_unicode_script(unicode, character);
    const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, character);
    const bool isMark = category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
    const bool ofNoScript = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || isMark;
    // A mark stays with its base even if the face lacks it, because splitting them would shape the
    // mark alone. Other characters of no script stay only if the face has them.
    if (!pending.empty() && ofNoScript && pending.back().level == level &&
        (isMark || font.Has(pending.back().face, character))) {
      continue;
    }
    const std::uint32_t face = font.FaceFor(character);
    if (!pending.empty()) {
      Pending& last = pending.back();
      if (last.level == level && last.face == face && (ofNoScript || last.script == script)) continue;
      // A run that began with characters of no script takes the script of its first real letter:
      // in "12 abc", set in one face, the run starts as common and becomes Latin at the "a".
      if (last.level == level && last.face == face && last.script == HB_SCRIPT_COMMON) {
        last.script = script;
        continue;
      }
    }
    pending.push_back({i, level, face, ofNoScript ? HB_SCRIPT_COMMON : script});
  }

  for (std::size_t run = 0; run < pending.size(); ++run) {
    const Pending& made = pending[run];
    // Each run ends where the next begins, so together they cover the paragraph without gaps.
    const std::size_t end = run + 1 < pending.size() ? pending[run + 1].start : paragraph.end;
    // Odd embedding levels read from right to left.
    const bool rightToLeft = made.level % 2 != 0;
    ShapedText::Run& shaped = paragraph.runs.emplace_back(
        ShapedText::Run{made.start, end, rightToLeft, !Joins(made.script),
                        font.Shape(text.characters, made.start, end, made.face, rightToLeft)});
    std::uint32_t previousCluster = std::numeric_limits<std::uint32_t>::max();
    for (const Font::ShapedGlyph& glyph : shaped.glyphs) {
      // A cluster's whole width is booked on the character that its glyphs name, and its other
      // characters keep 0. If "fi" becomes one glyph of cluster 0, "f" has all the width and "i"
      // none.
      text.advances[glyph.cluster] += glyph.advance;
      // Added once per cluster, so a letter and its separate accent glyph get 0.025 together, not
      // each.
      if (shaped.spaced && glyph.cluster != previousCluster) text.advances[glyph.cluster] += kLetterSpacing;
      previousCluster = glyph.cluster;
    }
  }
}

// Types and levels are indexed from the paragraph's start, whereas its runs hold indexes into the
// whole text.
void AddParagraph(Font& font, ShapedText& text, std::size_t start, std::size_t end, FriBidiParType direction) {
  ShapedText::Paragraph& paragraph = text.paragraphs.emplace_back();
  paragraph.start = start;
  paragraph.end = end;
  const auto length = static_cast<FriBidiStrIndex>(end - start);
  const auto* characters = reinterpret_cast<const FriBidiChar*>(text.characters.data() + start);
  paragraph.types.resize(end - start);
  paragraph.levels.resize(end - start);
  std::vector<FriBidiBracketType> brackets(end - start);
  auto* types = reinterpret_cast<FriBidiCharType*>(paragraph.types.data());
  fribidi_get_bidi_types(characters, length, types);
  fribidi_get_bracket_types(characters, length, types, brackets.data());
  // The direction goes in as a request and comes back resolved: FRIBIDI_PAR_ON lets the characters
  // decide.
  if (!fribidi_get_par_embedding_levels_ex(types, brackets.data(), length, &direction,
                                           reinterpret_cast<FriBidiLevel*>(paragraph.levels.data()))) {
    std::ranges::fill(paragraph.levels, 0);  // out of memory: left to right
    direction = FRIBIDI_PAR_LTR;
  }
  paragraph.rightToLeft = FRIBIDI_IS_RTL(direction);
  ShapeParagraph(font, text, paragraph);
}

ShapedText ShapeCharacters(Font& font, std::u32string characters, FriBidiParType direction = FRIBIDI_PAR_ON) {
  ShapedText text;
  std::ranges::transform(characters, characters.begin(), AsSet);
  text.characters = std::move(characters);
  // ShapeParagraph adds into this array, so it must have its full size first.
  text.advances.assign(text.characters.size(), 0);
  std::size_t start = 0;
  for (;;) {
    // The line break itself belongs to no paragraph: "a\nb" gives [0, 1) and [2, 3). Empty text
    // still gives one empty paragraph, on which ParagraphOf relies.
    const std::size_t end = std::min(text.characters.find('\n', start), text.characters.size());
    AddParagraph(font, text, start, end, direction);
    if (end == text.characters.size()) break;
    start = end + 1;
  }
  return text;
}

// Characters [start, end) of a text: they never reach past the end of a paragraph.
struct Line {
  std::size_t start, end;
};

// Finds the first paragraph that starts after the index and steps back one. The first starts at 0,
// so there is always one to step back to, and a line break counts with the paragraph it ends.
const ShapedText::Paragraph& ParagraphOf(const ShapedText& text, std::size_t index) {
  const auto after = std::ranges::upper_bound(text.paragraphs, index, {}, &ShapedText::Paragraph::start);
  return *std::prev(after);
}

// Without the spaces and line break that end it.
std::size_t InkEnd(const ShapedText& text, Line line) {
  while (line.end > line.start && IsSpace(text.characters[line.end - 1])) --line.end;
  return line.end;
}

// In ems. Spaces at the end are left out, so they never make a line shrink, wrap or sit off
// centre.
float Width(const ShapedText& text, Line line) {
  return std::accumulate(text.advances.begin() + line.start, text.advances.begin() + InkEnd(text, line), 0.f);
}

// As many whole words as fit, and at least one, with the space or line break that ends them.
Line FirstLine(const ShapedText& text, std::size_t start, float room) {
  const std::u32string_view characters = text.characters;
  Line line{start, start};
  float pen = 0;
  while (line.end < characters.size() && (line.end == start || characters[line.end - 1] != '\n')) {
    const std::size_t wordEnd = characters.find_first_of(U" \n", line.end);
    const std::size_t longer = wordEnd == std::u32string_view::npos ? characters.size() : wordEnd + 1;
    const Line word{line.end, longer};
    // The word is tested without its own space, but the pen moves on with it: with words of 2,
    // spaces of 0.5 and room for 4.5, two words fit, as 2.5 + 2 does not exceed 4.5. The first
    // word is taken whatever its width, or BreakLines would never advance.
    if (const float width = Width(text, word); line.end > start && width > 0 && pen + width > room) break;
    pen += std::accumulate(text.advances.begin() + word.start, text.advances.begin() + word.end, 0.f);
    line.end = longer;
  }
  return line;
}

std::vector<Line> BreakLines(const ShapedText& text, float room) {
  std::vector<Line> lines;
  std::size_t start = 0;
  // Empty text still yields one line, which Height needs: its count is unsigned, and 0 - 1 would
  // wrap around.
  do {
    lines.push_back(FirstLine(text, start, room));
    start = lines.back().end;
  } while (start < text.characters.size());
  return lines;
}

// From the top of the first line's capitals to the last baseline.
float Height(std::size_t lines) { return Font::kCapitalHeight + (lines - 1) * Font::kLineHeight; }

// A single line takes one em of height, so a box 40 high allows size 40; each further line adds
// kLineHeight.
float SizeThatFitsHeight(std::size_t lines, Vec2 box) { return box.y / (Height(lines) + 1 - Font::kCapitalHeight); }

// The widest line decides: widths of 5 and 8 ems in a box of 400 allow 80 and 50, so 50. Without
// any ink the result is the largest float, which leaves the choice to the height.
float SizeThatFitsWidth(const ShapedText& text, const std::vector<Line>& lines, Vec2 box) {
  float size = std::numeric_limits<float>::max();
  for (const Line line : lines) {
    if (const float width = Width(text, line); width > 0) size = std::min(size, box.x / width);
  }
  return size;
}

float LargestSizeThatFits(const ShapedText& text, const std::vector<Line>& lines, Vec2 box) {
  return std::max(std::min(SizeThatFitsHeight(lines.size(), box), SizeThatFitsWidth(text, lines, box)), 0.f);
}

// Tries smaller sizes until the lines broken for a size also fit at that size. Smaller letters
// give more ems of room, so the breaks are made anew each time: a box of 300 has 10 ems at size
// 30. Below the smallest size the lines are returned even if they do not fit, and LayOutText
// shrinks them further.
std::vector<Line> WrapToFit(const ShapedText& text, float size, Vec2 box) {
  for (;; size *= kShrinkStep) {
    const std::vector<Line> lines = BreakLines(text, box.x / size);
    if (size < kSmallestWrappedSize || LargestSizeThatFits(text, lines, box) >= size) return lines;
  }
}

// The start of each cluster: the places where a line may be cut.
std::vector<bool> ClusterStarts(const ShapedText& text) {
  std::vector<bool> starts(text.characters.size() + 1, false);
  starts.back() = true;
  for (const ShapedText::Paragraph& paragraph : text.paragraphs) {
    // Line breaks have no glyphs to mark them, so the end of each paragraph is marked here.
    if (paragraph.end < starts.size()) starts[paragraph.end] = true;
    for (const ShapedText::Run& run : paragraph.runs) {
      for (const Font::ShapedGlyph& glyph : run.glyphs) starts[glyph.cluster] = true;
    }
  }
  return starts;
}

// The line's start, as much of it as fits in `room` with an ellipsis after it, shaped in the line's direction.
ShapedText CutShort(Font& font, const ShapedText& text, Line line, float room) {
  const std::vector<bool> starts = ClusterStarts(text);
  const FriBidiParType direction = ParagraphOf(text, line.start).rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  std::size_t cut = line.start;
  // A first guess that ignores the ellipsis; the loop below steps back from it.
  for (float width = 0; cut < line.end && width + text.advances[cut] <= room;) width += text.advances[cut++];
  for (;; --cut) {
    while (cut > line.start && !starts[cut]) --cut;
    std::u32string kept(text.characters, line.start, cut - line.start);
    while (!kept.empty() && IsSpace(kept.back())) kept.pop_back();
    // The kept part is shaped again because letters can change form or width beside a new
    // neighbour. The direction is passed on, since the kept letters alone might suggest another.
    // If nothing else fits, the ellipsis is returned alone, even when it is too wide.
    ShapedText shortened = ShapeCharacters(font, kept + kEllipsis, direction);
    if (cut == line.start || Width(shortened, {0, shortened.characters.size()}) <= room) return shortened;
  }
}

// PlaceLine appends to the layout's glyphs but assigns into its carets, which must already have an
// entry for each character of the line.
struct Placing {
  TextLayout& layout;
  Vec2 origin;  // of the line, on its baseline
  float size;
};

// Sets a line's glyphs in the order they are seen, and the carets of its characters. `first` is the index of its
// first character in the text laid out.
void PlaceLine(const ShapedText& text, Line line, const Placing& placing, std::size_t first) {
  const ShapedText::Paragraph& paragraph = ParagraphOf(text, line.start);
  const std::size_t inkEnd = InkEnd(text, line);
  struct Piece {
    const ShapedText::Run* run;
    std::size_t start, end;
    FriBidiStrIndex seenAt;
  };
  std::vector<Piece> pieces;
  for (const ShapedText::Run& run : paragraph.runs) {
    // A run that was wrapped gives each line only its own part.
    const std::size_t start = std::max(run.start, line.start), end = std::min(run.end, inkEnd);
    if (start < end) pieces.push_back({&run, start, end, 0});
  }

  // The order in which the characters are seen, from left to right.
  const auto length = static_cast<FriBidiStrIndex>(inkEnd - line.start);
  const std::size_t offset = line.start - paragraph.start;
  // A copy, because fribidi_reorder_line may rewrite the levels it is given.
  std::vector<FriBidiLevel> levels(paragraph.levels.begin() + offset, paragraph.levels.begin() + offset + length);
  std::vector<FriBidiStrIndex> seen(length);
  std::iota(seen.begin(), seen.end(), 0);
  if (length > 0 && !fribidi_reorder_line(0, reinterpret_cast<const FriBidiCharType*>(paragraph.types.data() + offset),
                                          length, 0, paragraph.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR,
                                          levels.data(), nullptr, seen.data())) {
    std::iota(seen.begin(), seen.end(), 0);  // out of memory: as they are read
  }
  std::vector<FriBidiStrIndex> placeOf(length);
  // Turns "which character is at this place" into "at which place is this character". For a Hebrew
  // letter followed by "ab" in a right-to-left paragraph, seen is {1, 2, 0} and placeOf is {2, 0,
  // 1}, so the piece with "ab" is set first.
  for (FriBidiStrIndex place = 0; place < length; ++place) placeOf[seen[place]] = place;
  // A piece has one level and stays together when reordered, so its first character can stand for
  // all of it.
  for (Piece& piece : pieces) piece.seenAt = placeOf[piece.start - line.start];
  std::ranges::sort(pieces, {}, &Piece::seenAt);

  TextLayout& layout = placing.layout;
  const auto caret = [&](std::size_t index) -> Vec2& { return layout.carets[first + index - line.start]; };
  const auto at = [&](float x) { return placing.origin + Vec2{x * placing.size, 0}; };
  std::vector<bool> placed(line.end - line.start, false);
  float x = 0;
  for (const Piece& piece : pieces) {
    const ShapedText::Run& run = *piece.run;
    const float spacing = run.spaced ? kLetterSpacing : 0;
    std::uint32_t previous = std::numeric_limits<std::uint32_t>::max();
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
      const Font::ShapedGlyph& glyph = run.glyphs[i];
      if (glyph.cluster < piece.start || glyph.cluster >= piece.end) continue;
      const bool startsCluster = glyph.cluster != previous;
      previous = glyph.cluster;
      if (startsCluster) {
        // A caret stands before its character in reading order: at the left edge here, at the
        // right edge for right-to-left runs below. With x at 1, advance 0.5 and spacing 0.025, the
        // edges are 1 and 1.525, and the glyph starts at 1.0125.
        if (!run.rightToLeft) caret(glyph.cluster) = at(x);
        x += spacing / 2;
      }
      layout.glyphs.push_back({glyph.id, at(x + glyph.offset.x) + Vec2{0, glyph.offset.y * placing.size}});
      x += glyph.advance;
      const bool endsCluster = i + 1 == run.glyphs.size() || run.glyphs[i + 1].cluster != glyph.cluster;
      if (endsCluster) {
        x += spacing / 2;
        if (run.rightToLeft) caret(glyph.cluster) = at(x);
        placed[glyph.cluster - line.start] = true;
      }
    }
  }

  // Characters within a cluster share its caret; the spaces that end the line follow it in its direction.
  const float direction = paragraph.rightToLeft ? -1.f : 1.f;
  // The spaces at the end lie past the ink: rightwards from x, or leftwards from 0 in a
  // right-to-left paragraph.
  float pen = paragraph.rightToLeft ? 0 : x;
  for (std::size_t i = line.start; i < line.end; ++i) {
    if (i >= inkEnd) {
      caret(i) = at(pen);
      pen += direction * text.advances[i];
    } else if (!placed[i - line.start]) {
      // Going upwards through the indexes, the caret before this one is already final.
      caret(i) = i > line.start ? caret(i - 1) : at(paragraph.rightToLeft ? x : 0);
    }
  }
  // Each line overwrites this, so the last one sets the end of the text.
  layout.end = at(pen);
}

}  // namespace

// The result depends on neither size nor box, so callers can keep it while those change.
ShapedText ShapeText(Font& font, std::string_view text) { return ShapeCharacters(font, DecodeUtf8(text)); }

TextLayout LayOutText(Font& font, const ShapedText& text, const TextFormat& format, Vec2 box) {
  const std::vector<Line> lines =
      format.wraps ? WrapToFit(text, format.size, box) : BreakLines(text, std::numeric_limits<float>::max());
  const float fitted = std::max(std::min(format.size, SizeThatFitsHeight(lines.size(), box)), 0.f);
  const float byWidth = SizeThatFitsWidth(text, lines, box);
  // The smallest size is a share of the fitted one. With fitted 40, smallest 0.5 and a box 300
  // wide, a line of 10 ems shrinks to 30; one of 20 ems would need 15, below 20, so it is cut at
  // size 20 with room for 15 ems.
  const bool cut = !format.wraps && byWidth < fitted * format.smallest;
  TextLayout layout{.carets = std::vector<Vec2>(text.characters.size()),
                    .size = cut ? fitted * format.smallest : std::min(fitted, byWidth)};
  // Leaves before the division by the size; the carets exist but there are no glyphs.
  if (layout.size <= 0) return layout;

  // Centres the block on the box's middle: the first capitals reach half the height above it, and
  // their baseline lies one capital height lower.
  float baseline = (Height(lines.size()) / 2 - Font::kCapitalHeight) * layout.size;
  const float room = box.x / layout.size;
  for (const Line line : lines) {
    const bool rightToLeft = ParagraphOf(text, line.start).rightToLeft;
    // Start and End follow the reading direction, so they swap sides for right-to-left lines.
    const Align align = !rightToLeft || format.align == Align::Center ? format.align
                        : format.align == Align::Start                ? Align::End
                                                                      : Align::Start;
    const auto origin = [&](float width) {
      // The left end of the line, measured from the box's centre.
      return Vec2{(box.x - width * layout.size) * ShareBefore(align) - box.x / 2, baseline};
    };
    // Without a cut the size already fits every line, so a rounding error in the width must not
    // bring in an ellipsis.
    if (const float width = Width(text, line); !cut || width <= room) {
      PlaceLine(text, line, {layout, origin(width), layout.size}, line.start);
    } else {
      const ShapedText shortened = CutShort(font, text, line, room);
      // Set in a layout of its own, because its carets count the shortened characters and not
      // those of the text.
      TextLayout part{.carets = std::vector<Vec2>(shortened.characters.size())};
      const Line whole{0, shortened.characters.size()};
      PlaceLine(shortened, whole, {part, origin(Width(shortened, whole)), layout.size}, 0);
      layout.glyphs.insert(layout.glyphs.end(), part.glyphs.begin(), part.glyphs.end());
      // What was kept has its carets; the rest are at the ellipsis.
      for (std::size_t i = line.start; i < line.end; ++i) {
        // The last caret of the part is the ellipsis's own: with 5 letters kept there are 6, and
        // indexes 0 to 4 are copied.
        layout.carets[i] = i - line.start + 1 < part.carets.size() ? part.carets[i - line.start] : part.end;
      }
      layout.end = part.end;
    }
    baseline -= Font::kLineHeight * layout.size;
  }
  return layout;
}

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
  return LayOutText(font, ShapeText(font, text), format, box);
}

}  // namespace brawnik::ui
