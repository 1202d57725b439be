#include "platform/render/offscreen.h"

#include "platform/render/image_file.h"
#include "platform/render/offscreen_context.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"

namespace brawnik {

Renderer& InstallOffscreenRenderer() {
  if (Renderer* const renderer = FindService<Renderer>()) return *renderer;
  Runtime::Current().Install<OffscreenContext>();
  return Runtime::Current().Install<Renderer>(GlCurrent{});
}

void SaveScreenshot(const std::filesystem::path& file) {
  WriteFile(file, EncodePng(InstallOffscreenRenderer().Screenshot()));
}

}  // namespace brawnik
