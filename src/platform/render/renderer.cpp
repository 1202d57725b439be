#include "platform/render/renderer.h"

#include <array>
#include <cmath>
#include <thread>
#include <unordered_set>

#include "platform/device/device_facts.h"
#include "platform/device/display.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/screen_pass.h"
#include "platform/render/sky_pass.h"
#include "platform/render/ui_pass.h"
#include "platform/scene/camera.h"

namespace brawnik {
namespace {

constexpr Color kBarColor = Color::Hex(0x1b2347);
constexpr unsigned kCoresForFilter = 4;

enum class Edges { Plain, Filtered, Multisampled };

// In software, multisampling would cost the frame rate, and so would the filter with few cores to share it.
Edges AffordableEdges(const Gpu& gpu) {
  if (!gpu.IsSoftware()) return Edges::Multisampled;
  return std::thread::hardware_concurrency() >= kCoresForFilter ? Edges::Filtered : Edges::Plain;
}

// The screen pass fills every pixel of the screen, so only what lies beside it needs a colour of its own.
void ClearBars(glm::ivec2 window, const PixelRect& screen) {
  const int right = screen.x + screen.width, top = screen.y + screen.height;
  const std::array bars{PixelRect{0, 0, screen.x, window.y}, PixelRect{right, 0, window.x - right, window.y},
                        PixelRect{screen.x, 0, screen.width, screen.y},
                        PixelRect{screen.x, top, screen.width, window.y - top}};
  glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& bar : bars) {
    if (bar.Empty()) continue;
    glScissor(bar.x, bar.y, bar.width, bar.height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Passes {
  void DrawFrame(GLuint framebuffer, glm::ivec2 window, const PixelRect& screen, Edges edges) {
    gpu.BeginFrame();
    meshes.BeginFrame();
    ui.Prepare();
    std::unordered_set<const Texture*> stages;
    for (const Camera* camera : Camera::AllActive()) {
      if (!camera->target) continue;
      DrawIntoTarget(*camera, edges != Edges::Plain);
      stages.insert(camera->target.get());
    }
    const Camera* const camera = ui.CoversScreen() ? nullptr : Camera::Main();
    // The screen goes without a 3D picture, other than under opaque UI, only while the game loads.
    if (camera) screenPass.LetGo(ScreenPass::World::None);
    const glm::ivec2 layer{screen.width, screen.height};
    const UiPass::Bands bands = ui.OpaqueBands(layer);
    if (camera) DrawWorld(*camera, edges == Edges::Multisampled, bands, screen.height);
    ui.Refresh(
        layer, bands, [&](const Texture& texture) { return stages.contains(&texture); }, camera != nullptr);
    const GLuint picture = camera ? world->Picture() : 0;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    ClearBars(window, screen);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    const ScreenPass::World shown = !camera                    ? ScreenPass::World::None
                                    : edges == Edges::Filtered ? ScreenPass::World::Smoothed
                                                               : ScreenPass::World::Plain;
    using Place = ui::DrawList::Place;
    const UiPass::Regions& regions = ui.ScreenRegions();
    screenPass.Draw(shown, picture, camera ? Vec2(world->Size()) : Vec2{1}, ui.Layer(), kBarColor,
                    {regions.together, regions.worldAlone, regions.uiOver, regions.uiAlone},
                    ui.HasStraight(Place::Under) ? [this] { ui.DrawStraight(Place::Under); } : std::function<void()>{});
    if (ui.HasStraight(Place::Over)) ui.DrawStraight(Place::Over);
  }

  // The rows of the picture under `hidden`, bands of the screen's `shownRows` that the UI covers, are left out.
  void DrawWorld(const Camera& camera, bool multisampled, const UiPass::Bands& hidden, int shownRows) {
    const Display& display = Service<Display>();
    const Viewpoint viewpoint = camera.CurrentViewpoint();
    const std::vector<DrawItem> items = VisibleItems(camera, viewpoint);
    const Color haze = SkyPass::HorizonColor(Service<Sky>());
    // Cleared whole, which costs less than clearing part of it.
    RenderTarget::Reuse(world, {display.RenderWidth(), display.RenderHeight()}, multisampled).Begin(haze);
    const int rows = display.RenderHeight();
    PixelRect shown{0, 0, display.RenderWidth(), rows};
    if (hidden.bottom > 0 || hidden.top > 0) {
      // The screen samples the picture at the centre of each of its pixels, between two rows, and smoothing reaches
      // a little further: a margin of rows keeps all that it reads.
      constexpr int kMargin = 3;
      const float scale = static_cast<float>(rows) / static_cast<float>(shownRows);
      const int low = std::max(static_cast<int>(std::floor((hidden.bottom + 0.5f) * scale - 0.5f)) - kMargin, 0);
      const int high =
          std::min(static_cast<int>(std::floor((shownRows - hidden.top - 0.5f) * scale - 0.5f)) + 2 + kMargin, rows);
      shown = {0, low, display.RenderWidth(), std::max(high - low, 0)};
      glEnable(GL_SCISSOR_TEST);
      glScissor(shown.x, shown.y, shown.width, shown.height);
    }
    meshes.DrawSolid(items, viewpoint, haze);
    sky.Draw(Service<Sky>(), viewpoint);
    meshes.DrawBlended(items, viewpoint, haze);
    ui.DrawIntoPicture({display.RenderWidth(), rows}, shown);
    glDisable(GL_SCISSOR_TEST);
  }

  void DrawIntoTarget(const Camera& camera, bool multisampled) {
    const Viewpoint viewpoint = camera.CurrentViewpoint();
    RenderTarget::Reuse(stage, {camera.target->Width(), camera.target->Height()}, multisampled);
    DrawAlone(*stage, VisibleItems(camera, viewpoint), viewpoint, camera.background);
    stage->CopyToTexture(gpu.BindTexture(camera.target).Name());
  }

  void DrawAlone(RenderTarget& target, const std::vector<DrawItem>& items, const Viewpoint& viewpoint,
                 const Color& background) {
    target.Begin(background);
    meshes.DrawSolid(items, viewpoint, background);
    meshes.DrawBlended(items, viewpoint, background);
  }

  Gpu gpu;
  Edges smooth = AffordableEdges(gpu);
  MeshPass meshes{gpu};
  SkyPass sky{gpu};
  ScreenPass screenPass{gpu};
  UiPass ui{gpu};
  std::optional<RenderTarget> world, stage, picture;
};

Renderer::Renderer(GlCurrent) : passes_(std::make_unique<Passes>()) {
  Service<DeviceFacts>().drawsInSoftware = passes_->gpu.IsSoftware();
  // A software driver makes its code for reading back a multisampled picture when it first does so, which takes
  // tens of milliseconds. Done here, it is no frame's share when the first picture of a model is drawn.
  RenderTarget::Reuse(passes_->picture, {4, 4}, true).Begin({});
  passes_->picture->Read();
}
Renderer::~Renderer() = default;

void Renderer::DrawFrame(glm::ivec2 window, const PixelRect& screen, unsigned framebuffer) {
  const Edges edges = Service<Display>().qualityLevel > Display::kLowestQuality ? passes_->smooth : Edges::Plain;
  // Once the lowest quality is asked for, it is seldom left again: the smoothed picture's programs, the dearest
  // of the screen's, need not hold their memory until then.
  if (edges != Edges::Filtered) passes_->screenPass.LetGo(ScreenPass::World::Smoothed);
  passes_->DrawFrame(framebuffer, window, screen, edges);
}

Texture Renderer::Screenshot() {
  const Display& display = Service<Display>();
  RenderTarget shot({display.Width(), display.Height()}, false);
  passes_->DrawFrame(shot.Framebuffer(), shot.Size(), {0, 0, display.Width(), display.Height()}, Edges::Multisampled);
  return shot.Read();
}

Texture Renderer::DrawPicture(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, glm::ivec2 size,
                              const Color& background) {
  RenderTarget& target = RenderTarget::Reuse(passes_->picture, size, true);
  passes_->DrawAlone(target, items, viewpoint, background);
  return target.Read();
}

DrawCounts Renderer::Counts() const { return passes_->gpu.Counts(); }

}  // namespace brawnik
