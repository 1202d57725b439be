#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/random.h"

namespace brawnik {

// The lines of a text that are not empty.
inline std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    if (end > start) names.emplace_back(text.substr(start, end - start));
  }
  return names;
}

// Takes a random entry out of the list; gives `fallback` when none is left.
inline std::string DrawFrom(std::vector<std::string>& list, std::string fallback = {}) {
  if (list.empty()) return fallback;
  const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
  std::string entry = std::move(*drawn);
  list.erase(drawn);
  return entry;
}

}  // namespace brawnik
