#pragma once

#include <string>

namespace brawnik {

// The text of every amount of money or muscle: an SI prefix and at most two decimals, so 1500 is "1.5k".
struct KiloFormatter {
  static std::string numStr(double num);
};

}  // namespace brawnik
