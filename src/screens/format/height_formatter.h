#pragma once

#include <string>

#include "screens/format/decimal_text.h"

namespace brawnik {

struct HeightFormatter {
  // Every height that is shown or reported is the world height times this.
  static constexpr double kPerWorldUnit = 20;

  static double GetHeight(double HeightMM) { return HeightMM / 25.4; }
  static std::string MilimeterToImperial(double HeightMM) { return DecimalText(GetHeight(HeightMM), 1) + " ft"; }
};

}  // namespace brawnik
