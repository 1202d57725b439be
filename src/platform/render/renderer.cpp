#include "platform/render/renderer.h"

#include "platform/device/display.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/sky_pass.h"
#include "platform/render/ui_pass.h"
#include "platform/scene/camera.h"

namespace brawnik {
namespace {

constexpr Color kBarColor = Color::Hex(0x1b2347);

}  // namespace

struct Renderer::Passes {
  void DrawFrame(GLuint framebuffer, const PixelRect& screen, bool multisampled) {
    ui.Prepare();
    gpu.BeginFrame();
    meshes.BeginFrame();
    for (const Camera* camera : Camera::AllActive()) {
      if (camera->target) DrawIntoTarget(*camera, multisampled);
    }
    const Camera* const camera = Camera::Main();
    if (camera) DrawWorld(*camera, multisampled);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (camera) world->CopyToFramebuffer(framebuffer, screen);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    ui.Draw();
    for (GLenum feature : {GL_BLEND, GL_SCISSOR_TEST}) glDisable(feature);
  }

  void DrawWorld(const Camera& camera, bool multisampled) {
    const Display& display = Service<Display>();
    const Viewpoint viewpoint = camera.CurrentViewpoint();
    const std::vector<DrawItem> items = VisibleItems(camera, viewpoint);
    const Color haze = SkyPass::HorizonColor(Service<Sky>());
    RenderTarget::Reuse(world, {display.RenderWidth(), display.RenderHeight()}, multisampled).Begin(haze);
    meshes.DrawSolid(items, viewpoint, haze);
    sky.Draw(Service<Sky>(), viewpoint);
    meshes.DrawBlended(items, viewpoint, haze);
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
  MeshPass meshes{gpu};
  SkyPass sky{gpu};
  UiPass ui{gpu};
  std::optional<RenderTarget> world, stage, picture;
};

Renderer::Renderer(GlCurrent) : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

// In software, multisampling would cost the frame rate.
void Renderer::DrawFrame(const PixelRect& screen, unsigned framebuffer) {
  const bool multisampled = !passes_->gpu.IsSoftware() && Service<Display>().qualityLevel > Display::kLowestQuality;
  passes_->DrawFrame(framebuffer, screen, multisampled);
}

Texture Renderer::Screenshot() {
  const Display& display = Service<Display>();
  RenderTarget shot({display.Width(), display.Height()}, false);
  passes_->DrawFrame(shot.Framebuffer(), {0, 0, display.Width(), display.Height()}, true);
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
