/*
 * Compares the frames of the busy scene with those of a bare gradient. The yardstick runs first,
 * in processes of its own; then one game is played through boosts, an offer and several pages
 * while a FrameLog collects the cost of each frame. The figures are mostly ratios to the yardstick
 * or to the median, which depend less on the machine than milliseconds do.
 */
#include <algorithm>

#include "benchmark.h"
#include "busy_scene.h"
#include "gradient.h"
#include "platform/render/renderer.h"
#include "process.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/powerups/powerup_offer.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

// Notes what each frame costs, from the end of the one before.
struct FrameLog : Tracked {
  FrameLog() {
    Runtime::Current().At(Phase::Commit).Connect(*this, [this] {
      // Each exchange stores the new mark and hands back the old one, so an entry spans everything
      // between two commits, the test's own work included.
      const double wallBefore = std::exchange(wallMark, WallMilliseconds());
      const double processorBefore = std::exchange(processorMark, ProcessorMilliseconds());
      wall.push_back(wallMark - wallBefore);
      processor.push_back(processorMark - processorBefore);
      const DrawCounts counts = Service<Renderer>().Counts();
      // The two maxima are kept apart and may come from different frames.
      most = {std::max(most.drawCalls, counts.drawCalls), std::max(most.triangles, counts.triangles)};
    });
  }

  std::vector<double> wall, processor;
  DrawCounts most;
  // Set at construction, so the first entry doesn't reach back to the clock's zero.
  double wallMark = WallMilliseconds(), processorMark = ProcessorMilliseconds();
};

void Visit(Playtest& game, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) {
    game.Press(button);
    game.Run(0.7);
  }
}

void MeasureFrames() {
  // Both yardsticks must run before the game below starts GL in this process, since InOwnProcess
  // forks it.
  const double emptyFrame = InOwnProcess(GradientFrameMilliseconds);
  // A second run, because a process can answer with only one number: here its peak memory.
  const double emptyMemory = InOwnProcess([] {
    GradientFrameMilliseconds();
    return PeakResidentMegabytes();
  });

  Playtest game{WithPictureAndSound(BusyScenario())};
  PlayBusily(game, 3);
  // Connected only after three seconds of play, which keeps start-up and the first frames out of
  // the log.
  FrameLog log;
  UIManager::instance->powerupOffer->ShowPowerupOffer(PowerupManager::instance->Powerups.front());
  PlayBusily(game, 9);
  game.RunUntil([&] { return game.CanPress("PowerupOfferClose"); });
  Visit(game, {"PowerupOfferClose"});
  Visit(game, {"Shop", "HatsTab", "ShopPageClose"});
  PlayBusily(game, 4);
  Visit(game, {"Upgrades", "UpgradesPageClose"});
  PlayBusily(game, 4);
  Visit(game, {"Settings", "SettingsMenuClose"});
  PlayBusily(game, 4);

  const double median = Percentile(log.wall, 50);
  PrintFigure("empty_frame_ms", emptyFrame);
  PrintFigure("frame_ms", median);
  // Processor time adds up over all threads, so this can exceed the wall time of the same frame.
  PrintFigure("frame_ms_of_all_cores", Percentile(log.processor, 50));
  PrintFigure("frame_vs_empty", median / emptyFrame);
  PrintFigure("frame_p99_vs_median", Percentile(log.wall, 99) / median);
  PrintFigure("longest_frame_ms", Percentile(log.wall, 100));
  PrintFigure("frame_longest_vs_median", Percentile(log.wall, 100) / median);
  PrintFigure("draw_calls", log.most.drawCalls);
  PrintFigure("triangles", log.most.triangles);
  PrintFigure("memory_over_empty_mb", PeakResidentMegabytes() - emptyMemory);
}

const Benchmark kFrames{"frames", MeasureFrames};

}  // namespace
}  // namespace brawnik
