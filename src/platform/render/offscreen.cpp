/*
 * Sets up a Renderer on a context without a window, and can drive it every frame or save what it
 * shows. Both of those go through InstallOffscreenRenderer, so they work in either order and share
 * one Renderer.
 */
#include "platform/render/offscreen.h"

#include "platform/device/display.h"
#include "platform/render/image_file.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"

namespace brawnik {
namespace {

// Stands in for a window in the Draw phase. The handler holds `this` and a reference to the
// renderer, so both must live as long as it is connected.
class UnseenWindow : public Tracked {
 public:
  explicit UnseenWindow(Renderer& renderer) {
    Runtime::Current().At(Phase::Draw).Connect(*this, [this, &renderer] {
      const glm::ivec2 size = Service<Display>().Size();
      // The target is kept between frames and made anew when the display's size changes.
      renderer.DrawFrame(size, {0, 0, size.x, size.y}, RenderTarget::Reuse(target_, size, false).Framebuffer());
      glFinish();
    });
  }

 private:
  std::optional<RenderTarget> target_;
};

}  // namespace

Renderer& InstallOffscreenRenderer() {
  if (Renderer* const renderer = FindService<Renderer>()) return *renderer;
  // The context has to be current before the Renderer exists, since GL calls need one.
  Runtime::Current().Install<OffscreenContext>();
  return Runtime::Current().Install<Renderer>(GlCurrent{});
}

void DrawEveryFrameOffscreen() { Runtime::Current().Install<UnseenWindow>(InstallOffscreenRenderer()); }

void SaveScreenshot(const std::filesystem::path& file) {
  WriteFile(file, EncodePng(InstallOffscreenRenderer().Screenshot()));
}

}  // namespace brawnik
