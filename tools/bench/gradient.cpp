/*
 * Times a minimal GL program offscreen: one context, one target, one quad and one shader, with
 * none of the game loaded.
 */
#include "gradient.h"

#include <array>

#include "benchmark.h"
#include "platform/device/display.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "process.h"

namespace brawnik {
namespace {

constexpr int kFrames = 600;
constexpr Pixel kPale{200, 230, 255}, kDeep{50, 160, 255};

struct Corner {
  Vec2 position;
  Pixel color;
};

}  // namespace

double GradientFrameMilliseconds() {
  const OffscreenContext context;
  Gpu gpu;
  RenderTarget screen({Display::kDesignWidth, Display::kDesignHeight}, false);
  GlGeometry quad;
  // Attribute 0 is the position as two floats; attribute 3 is the colour as four bytes, found at
  // its offset within Corner.
  quad.AddStream(sizeof(Corner), {{0, 2}, {3, 4, offsetof(Corner, color), GlAttribute::Type::UnitByte}});
  quad.SetVertices(std::array<Corner, 4>{{{{0, 0}, kPale}, {{1, 0}, kPale}, {{1, 1}, kDeep}, {{0, 1}, kDeep}}});
  // Two triangles that share the diagonal from corner 0 to corner 2.
  quad.SetIndices(std::array{0u, 1u, 2u, 0u, 2u, 3u});
  const GlProgram flatColor{"ui"};
  flatColor.Use();
  // With a screen of one by one, the corners from 0 to 1 reach across the whole target.
  flatColor.Set("screen", Vec2{1});

  std::vector<double> frames;
  while (frames.size() < kFrames) {
    const double start = WallMilliseconds();
    screen.Begin({});
    gpu.Draw(quad);
    // Waits until the GPU has finished; without it only the queueing of commands would be timed.
    glFinish();
    frames.push_back(WallMilliseconds() - start);
  }
  return Percentile(frames, 50);
}

}  // namespace brawnik
