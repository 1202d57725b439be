#include "platform/render/software_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace brawnik {
namespace {

// With fewer drawing threads than this, the busy frame took longer than a 60th of a second.
constexpr unsigned kFewestDrawingThreads = 8;

}  // namespace

// The software renderer reads how many threads fill its pixels from the environment when its first context is made,
// and otherwise takes one a core. Past about half the cores the busy frame comes no sooner, as the thread that runs
// the game and works out the vertices then sets the pace; yet each thread more costs processor time, in waking for
// every batch of work and in fetching what other cores drew, and on a laptop that is battery.
void BoundSoftwareDrawingThreads() {
  constexpr const char* kVariable = "LP_NUM_THREADS";
  const unsigned cores = std::thread::hardware_concurrency();
  if (std::getenv(kVariable) || cores <= kFewestDrawingThreads) return;
  setenv(kVariable, std::to_string(std::max((cores + 1) / 2, kFewestDrawingThreads)).c_str(), false);
}

}  // namespace brawnik
