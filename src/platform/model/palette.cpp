/*
 * Looks a colour up by name and, failing that, reads it as # and six hexadecimal digits.
 */
#include "platform/model/palette.h"

#include <charconv>

#include "platform/storage/json.h"

namespace brawnik {

std::optional<Color> Palette::Find(std::string_view name) const {
  if (const auto named = colors.find(name); named != colors.end()) return named->second;
  unsigned rgb = 0;
  const char* const end = name.data() + name.size();
  // The length is tested first, so an empty text is never indexed.
  if (name.size() != 7 || name[0] != '#' || std::from_chars(name.data() + 1, end, rgb, 16).ptr != end) return {};
  return Color::Hex(rgb);
}

void Palette::MapJson(JsonMapper& json) { json.Value(colors); }

}  // namespace brawnik
