/*
 * Compares numbers and heights with the exact texts that the formatters must give for them, edge
 * cases included.
 */
#include <gtest/gtest.h>

#include "screens/format/height_formatter.h"
#include "screens/format/kilo_formatter.h"

namespace brawnik {
namespace {

TEST(KiloFormatter, WritesAnSiPrefixAndAtMostTwoDecimals) {
  // Rounding does not move a number on to the next prefix: 999999 is 999.999k and becomes "1000k",
  // not "1M". Beyond the largest prefix the digits grow instead, so 1e30 is a million Y.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},          {1, "1"},           {100, "100"},          {1.005, "1.01"},   {999.994, "999.99"},
      {999.995, "1000"}, {1000, "1k"},       {12345.678, "12.35k"}, {999999, "1000k"}, {2.5e9, "2.5G"},
      {1e24, "1Y"},      {1e30, "1000000Y"}, {0.5, ".5"},           {0.05, "50m"},     {0.0009, ".9m"},
      {2e-5, "20µ"},     {-1500, "-1.5k"},   {-0.5, "-.5"},         {1e-27, "y"},      {3e-26, ".03y"},
      {INFINITY, "0"},   {-INFINITY, "0"},   {NAN, "NaN"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(KiloFormatter::numStr(number), text) << number;
}

TEST(HeightFormatter, WritesFeetWithOneDecimal) {
  // A foot on show is 25.4 units of height: 254 gives 10.0, and 2538.8 gives 99.95, which rounds
  // to 100.0.
  const std::pair<double, const char*> cases[] = {
      {0, "0.0 ft"}, {1.27, "0.1 ft"}, {25.46, "1.0 ft"}, {254, "10.0 ft"}, {2538.8, "100.0 ft"}};
  for (const auto& [height, text] : cases) EXPECT_EQ(HeightFormatter::MilimeterToImperial(height), text);
}

}  // namespace
}  // namespace brawnik
