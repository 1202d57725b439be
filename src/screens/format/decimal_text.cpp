/*
 * Rounds in decimal text rather than in binary: the value is printed in scientific form, its
 * digits are cut and rounded as characters, and DecimalText then puts in the point and the sign.
 */
#include "screens/format/decimal_text.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace brawnik {
namespace {

// Carries from the right: "199" becomes "200", "999" becomes "1000", and an empty string becomes
// "1".
void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

// The digits of |value| x 10^decimals, rounded to a whole number.
std::string RoundedDigits(double value, int decimals) {
  std::string digits = fmt::format("{:.14e}", std::abs(value));  // d.dddddddddddddde+xx
  // The exponent starts at character 17. For 1.005 with 2 decimals, kept is 0 + 1 + 2 = 3: "100"
  // stays, the next digit is 5, and the result is "101".
  const int kept = std::atoi(digits.c_str() + 17) + 1 + decimals;
  // The value is then below a tenth of the last decimal and cannot round up. At exactly 0 the
  // first digit still decides, so 0.006 with 2 decimals gives "1".
  if (kept < 0) return {};

  digits.erase(16).erase(1, 1);
  const bool roundsUp = kept < std::ssize(digits) && digits[kept] >= '5';
  digits.resize(kept, '0');
  if (roundsUp) AddOne(digits);
  return digits;
}

}  // namespace

std::string DecimalText(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  // Padding leaves a digit before the point: "1" with 2 decimals becomes "001", then "0.01".
  std::string text = fmt::format("{:0>{}}", RoundedDigits(value, decimals), decimals + 1);
  // A value that rounds to zero loses its sign, so -0.001 with 2 decimals is "0.00".
  const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
  if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
  return negative ? '-' + text : text;
}

}  // namespace brawnik
