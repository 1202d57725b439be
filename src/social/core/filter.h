#pragma once

#include <string_view>

namespace brawnik::social {

// The backend's names for the orders of a list, for a host to use.
struct Filter {
  static constexpr std::string_view ByDate = "date";
  static constexpr std::string_view ByName = "name";
};

}  // namespace brawnik::social
