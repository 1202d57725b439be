#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/storage/utf8.h"
#include "platform/ui/font.h"

namespace brawnik::ui {
namespace {

// Room between letters for their outlines.
constexpr float kLetterSpacing = 0.025f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedSize = 6;

using Line = std::u32string_view;

float Step(Font& font, char32_t character) { return character == '\n' ? 0 : font.Advance(character) + kLetterSpacing; }

float Width(Font& font, Line line) {
  float width = 0;
  for (const char32_t character : line.substr(0, line.find_last_not_of(U" \n") + 1)) width += Step(font, character);
  return width;
}

// As many whole words as fit, and at least one, with the space or line break that ends them.
Line FirstLine(Font& font, Line text, float room) {
  Line line;
  float pen = 0;
  while (line.size() < text.size() && !line.ends_with('\n')) {
    const std::size_t wordEnd = text.find_first_of(U" \n", line.size());
    const Line longer = wordEnd == Line::npos ? text : text.substr(0, wordEnd + 1);
    const Line word = longer.substr(line.size());
    if (const float width = Width(font, word); !line.empty() && width > 0 && pen + width > room) break;
    for (const char32_t character : word) pen += Step(font, character);
    line = longer;
  }
  return line;
}

std::vector<Line> BreakLines(Font& font, Line text, float room) {
  std::vector<Line> lines;
  do {
    lines.push_back(FirstLine(font, text, room));
    text.remove_prefix(lines.back().size());
  } while (!text.empty());
  return lines;
}

// From the top of the first line's capitals to the last baseline.
float Height(const std::vector<Line>& lines) { return Font::kCapitalHeight + (lines.size() - 1) * Font::kLineHeight; }

float LargestSizeThatFits(Font& font, const std::vector<Line>& lines, Vec2 box) {
  float size = box.y / (Height(lines) + 1 - Font::kCapitalHeight);
  for (const Line line : lines) {
    if (const float width = Width(font, line); width > 0) size = std::min(size, box.x / width);
  }
  return std::max(size, 0.f);
}

std::vector<Line> WrapToFit(Font& font, Line text, float size, Vec2 box) {
  for (;; size *= kShrinkStep) {
    const std::vector<Line> lines = BreakLines(font, text, box.x / size);
    if (size < kSmallestWrappedSize || LargestSizeThatFits(font, lines, box) >= size) return lines;
  }
}

}  // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
  const std::u32string characters = DecodeUtf8(text);
  const std::vector<Line> lines = format.wraps ? WrapToFit(font, characters, format.size, box)
                                               : BreakLines(font, characters, std::numeric_limits<float>::max());
  TextLayout layout{.size = std::min(format.size, LargestSizeThatFits(font, lines, box))};

  float baseline = (Height(lines) / 2 - Font::kCapitalHeight) * layout.size;
  for (const Line line : lines) {
    layout.end = {(box.x - Width(font, line) * layout.size) * ShareBefore(format.align) - box.x / 2, baseline};
    for (const char32_t character : line) {
      layout.glyphs.push_back({character, layout.end + Vec2{kLetterSpacing / 2 * layout.size, 0}});
      layout.end.x += Step(font, character) * layout.size;
    }
    baseline -= Font::kLineHeight * layout.size;
  }
  return layout;
}

}  // namespace brawnik::ui
