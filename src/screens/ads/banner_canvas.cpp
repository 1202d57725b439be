/*
 * Sizes the strip from the screen's density, first in pixels and then in canvas units, and repeats
 * this whenever the display's size differs from the one last used.
 */
#include "screens/ads/banner_canvas.h"

#include <fmt/format.h>

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"

namespace brawnik {

void BannerCanvas::OnFirstFrame() {
  canvas = Object().Get<ui::Canvas>();
  AdjustSize();
}

// A window, unlike a phone, changes its size.
void BannerCanvas::OnFrame() {
  if (adjustedFor_ != Service<Display>().Size()) AdjustSize();
}

void BannerCanvas::AdjustSize() {
  adjustedFor_ = Service<Display>().Size();
  canvas->Update();
  // Dividing by the canvas scale turns pixels into canvas units: 120 pixels at scale 2 are 60
  // units.
  const float height = BannerAreaToPixel() / canvas->Object().Scale().y;
  whiteArea->Place(ui::Band(ui::kBottom, height / 2, height));
}

float BannerCanvas::BannerAreaToPixel() {
  const float dpi = Service<Display>().Dpi();
  Log::Info(fmt::format("dpi:{}", dpi));
  // At 320 dpi this is 320 * 60 / 160 = 120 pixels.
  return std::nearbyint(dpi * BANNER_SIZE_DPI / DEFAULT_DPI);
}

}  // namespace brawnik
