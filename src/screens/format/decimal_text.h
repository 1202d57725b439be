#pragma once

#include <string>

namespace brawnik {

// The value with exactly `decimals` decimals and at least one digit before the point. It is first cut to 15
// significant digits and then rounded half away from zero, so 1.005 gives 1.01 as it would on paper.
std::string DecimalText(double value, int decimals);

}  // namespace brawnik
