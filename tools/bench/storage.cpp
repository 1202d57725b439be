#include <algorithm>
#include <chrono>

#include "benchmark.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"
#include "services/sdk/tolvane.h"
#include "services/sdk/tolvane_core.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// The mean cost of a frame in which `work` is all that happens. Time stands still, so no upload is tried again.
double MillisecondsAFrame(int frames, const std::function<void(int frame)>& work) {
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    work(frame);
    Runtime::Current().Step(0);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

void SaveThreeKeys(int frame) {
  Store::SetFloat("MuscleF", static_cast<float>(frame));
  Store::SetFloat("MaxMuscleF", static_cast<float>(frame));
  Store::SetText("TotalCurrency", std::to_string(frame));
}

void QueueAnEvent(int frame) { Tolvane::Event("bench", frame); }

void MeasureStorage() {
  Runtime runtime({.printLog = false});
  Service<AppSettings>() = {.gameId = "id", .gameSecret = "secret", .analyticsHost = "https://127.0.0.1:1"};
  TolvaneCore::Create();

  PrintFigure("store_commit_ms", MillisecondsAFrame(10'000, SaveThreeKeys));
  PrintFigure("queue_event_ms_when_short", MillisecondsAFrame(1000, QueueAnEvent));
  MillisecondsAFrame(200, [](int) {
    for (int event = 0; event < 100; ++event) QueueAnEvent(event);
  });
  PrintFigure("queue_event_ms_behind_20000", MillisecondsAFrame(1000, QueueAnEvent));
}

// All that this process has handed to files. A playtest logs nothing and reaches no server, so in one it is what the
// data folder receives.
double KilobytesWritten() {
  const std::string io = ReadFile("/proc/self/io");
  return std::stod(io.substr(io.find("wchar:") + 6)) / 1000;
}

// A returning player who taps on and on, and grows all the while: nothing is sold, bought or won.
void MeasureLiftingWrites() {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(5)};
  game.TapFor(10);
  const double written = KilobytesWritten(), start = Clock::RealTime();
  game.TapFor(120);
  PrintFigure("store_kb_per_s", (KilobytesWritten() - written) / (Clock::RealTime() - start));
}

const Benchmark kStorage{"storage", MeasureStorage};
const Benchmark kLiftingWrites{"lifting_writes", MeasureLiftingWrites};

}  // namespace
}  // namespace brawnik
