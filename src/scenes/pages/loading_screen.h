#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace brawnik {

struct LoadingScreen {
  ui::Canvas& canvas;
  ui::Image& progressBar;
};

// The title over a lifter who is working out, and the bar. The lowest 150 units are left for the publisher's marks.
LoadingScreen BuildLoadingScreen(SceneObject& root);

}  // namespace brawnik
