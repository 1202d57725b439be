#pragma once

#include <cstdio>
#include <functional>

#include "support/playtest/catalogue.h"

namespace brawnik {

// A group of figures that one run measures.
using Benchmark = Catalogued<std::function<void()>>;

inline void PrintFigure(const char* name, double value) {
  std::printf("%s %.6g\n", name, value);
  std::fflush(stdout);
}

}  // namespace brawnik
