#pragma once

#include "platform/ui/canvas.h"

namespace brawnik {

// Sizes the strip that lies behind the banner ad to the banner's height on this device.
class BannerCanvas : public Component {
 public:
  static constexpr float DEFAULT_DPI = 160;
  static constexpr float BANNER_SIZE_DPI = 60;

  Handle<ui::Widget> whiteArea;

  void AdjustSize();
  static float BannerAreaToPixel();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Handle<ui::Canvas> canvas;
  Vec2 adjustedFor_;
};

}  // namespace brawnik
