/*
 * Runs the chosen groups one after another, each in a forked copy, and stops with status 1 at the
 * first that fails.
 */
#include <exception>

#include "benchmark.h"
#include "process.h"

// bench [GROUP...]
int main(int argc, char** argv) try {
  for (const auto& [name, measure] : brawnik::Benchmark::Choose({argv + 1, argv + argc})) {
    brawnik::InOwnProcess([&measure = measure] {
      measure();
      // The group prints its own figures; this number only tells the parent that it got to the
      // end.
      return 0.0;
    });
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
