/*
 * Measures what starting the busy scene costs, then how fast and with how much memory growth it
 * plays for eight hours of game time.
 */
#include "benchmark.h"
#include "busy_scene.h"
#include "process.h"

namespace brawnik {
namespace {

constexpr double kHour = 3600;

// Taken before main, so it is what loading the program and its libraries cost.
const double kLoadingMilliseconds = ProcessorMilliseconds();

void MeasureStartUp() {
  const double start = WallMilliseconds();
  Playtest game{WithPictureAndSound(BusyScenario())};
  // Processor time up to this file's static initialisation, plus the wall time of building the
  // game.
  PrintFigure("startup_ms", kLoadingMilliseconds + WallMilliseconds() - start);
}

void MeasureLongPlay() {
  Playtest game{BusyScenario()};
  const double start = WallMilliseconds();
  PlayBusily(game, kHour);
  // Game seconds over wall seconds: an hour played in 36 seconds gives 100.
  PrintFigure("realtime_factor", Clock::GameTime() * 1000 / (WallMilliseconds() - start));

  // The baseline comes after an hour of play, so memory that fills up early doesn't count as
  // growth.
  const double afterAnHour = ResidentMegabytes();
  for (int minute = 0; minute < 7 * 60; ++minute) {
    PlayBusily(game, 60);
    game.Press("Sell");
  }
  PrintFigure("memory_growth_mb", ResidentMegabytes() - afterAnHour);
}

const Benchmark kStartUp{"startup", MeasureStartUp};
const Benchmark kLongPlay{"long_play", MeasureLongPlay};

}  // namespace
}  // namespace brawnik
