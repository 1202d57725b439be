/*
 * Picks the power of 1000 that suits the amount, divides by it, and joins the trimmed two-decimal
 * text with the matching prefix.
 */
#include "screens/format/kilo_formatter.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/math.h"
#include "screens/format/decimal_text.h"

namespace brawnik {
namespace {

constexpr const char* prefixeSI[] = {"y", "z", "a", "f", "p", "n", "µ", "m", "",
                                     "k", "M", "G", "T", "P", "E", "Z", "Y"};
constexpr int kLargestStep = 8;

// The pattern "###.##": no zero that says nothing, before the point or after it.
std::string WithoutIdleZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  // "12.50" becomes "12.5", and "3.00" becomes "3" once its bare point is dropped.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
  // "0.50" ends up as ".5", and "-0.50" as "-.5".
  if (text[firstDigit] == '0') text.erase(firstDigit, 1);
  return text;
}

}  // namespace

std::string KiloFormatter::numStr(double num) {
  int exponent = Saturate<int>(std::log10(std::abs(num)));
  if (std::isinf(num) || exponent < -27) return "0";

  // Integer division truncates toward zero, so negative exponents off a multiple of 3 are moved
  // down first. For 0.05 the exponent -1 becomes -4 and the step -1, which gives "50m".
  if (exponent % 3 < 0) exponent -= 3;
  // Keeps the index inside the prefix table; past its ends the number grows or shrinks instead.
  const int step = std::clamp(exponent / 3, -kLargestStep, kLargestStep);
  return WithoutIdleZeros(DecimalText(num / std::pow(10.0, 3 * step), 2)) + prefixeSI[step + kLargestStep];
}

}  // namespace brawnik
