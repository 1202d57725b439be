/*
 * Measures what a brush stroke adds to a frame of the painting screen, by timing a plain frame and
 * a stroked one in turn a hundred times and comparing the medians.
 */
#include "benchmark.h"
#include "busy_scene.h"
#include "platform/device/touch_input.h"
#include "process.h"
#include "screens/paint/paint_manager.h"
#include "support/playtest/painting.h"

namespace brawnik {
namespace {

using namespace painting;

double TimeFrame(Playtest& game) {
  const double start = WallMilliseconds();
  game.Frames();
  return WallMilliseconds() - start;
}

// Each stroke runs from head to foot within one frame, with a wide brush and in another colour than the last.
void MeasurePainting() {
  Playtest game{WithPictureAndSound(Painter())};
  Enter(game);
  game.Press("BrushTab");
  game.Press("Fat Brush");
  const Vec2 head = OnScreen({0, 6.7f, 1}), foot = OnScreen({0.55f, 0.3f, 0.6f});
  TouchInput& input = Service<TouchInput>();

  std::vector<double> plain, stroked;
  for (int stroke = 0; stroke < 100; ++stroke) {
    // An untimed frame first, so that the plain one doesn't follow directly on the last release.
    game.Frames();
    plain.push_back(TimeFrame(game));
    PaintManager::Instance->OnColorChange(stroke % 2 ? Color{1, 0, 0} : Color{0, 0, 1});
    input.FeedPress(head);
    // The press gets a frame of its own, which leaves only the long move from head to foot for the
    // timed one.
    game.Frames();
    input.FeedMove(foot);
    stroked.push_back(TimeFrame(game));
    input.FeedRelease(foot);
    game.Frames();
  }
  // Strokes that miss would cost next to nothing and give a flattering ratio, so the figures are
  // printed only if there is something to undo.
  if (!game.CanPress("Undo")) throw std::runtime_error("the strokes missed the body");
  PrintFigure("paint_frame_ms", Percentile(plain, 50));
  PrintFigure("paint_frame_ratio", Percentile(stroked, 50) / Percentile(plain, 50));
}

const Benchmark kPaint{"paint", MeasurePainting};

}  // namespace
}  // namespace brawnik
