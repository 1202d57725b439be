/*
 * Gives the measurement groups their common type, their output format of one name and value a
 * line, and their percentiles.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "support/playtest/catalogue.h"

namespace brawnik {

// A group of figures that one run measures.
using Benchmark = Catalogued<std::function<void()>>;

inline void PrintFigure(const char* name, double value) {
  std::printf("%s %.6g\n", name, value);
  // A group measured through InOwnProcess ends in _exit, which drops whatever stdio still holds.
  std::fflush(stdout);
}

inline double Percentile(std::vector<double> values, double percent) {
  std::ranges::sort(values);
  // The index is rounded down: of 100 values, percent 99 gives 99 * 99 / 100 = 98.01, so index 98,
  // and percent 100 gives index 99, the largest.
  return values.at(static_cast<std::size_t>((values.size() - 1) * percent / 100));
}

}  // namespace brawnik
