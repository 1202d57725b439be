#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/math.h"

namespace brawnik {

class JsonMapper;

// The game's named colours, as assets/palette.json lists them.
struct Palette {
  std::map<std::string, Color, std::less<>> colors;

  // Takes a name or a "#rrggbb" text.
  std::optional<Color> Find(std::string_view name) const;
  void MapJson(JsonMapper& json);
};

}  // namespace brawnik
