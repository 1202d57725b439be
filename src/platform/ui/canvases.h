#pragma once

#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"
#include "platform/ui/pointer_router.h"

namespace brawnik::ui {

class Canvas;
class Painter;
class Widget;

// All the UI there is: a service. In every frame it hands the pointer to the widgets and lays them out.
class Canvases : public Tracked {
 public:
  Canvases();

  void Add(Canvas& canvas);

  void LayOut();
  void Paint(Painter& painter) const;

  // The topmost solid widget at a screen point, or null.
  Widget* WidgetAt(Vec2 point) const;
  // Whether the primary pointer, or a touch that began in this frame, is over a solid widget.
  bool IsPointerOverUi() const;

 private:
  struct Layer {
    Canvas* canvas;
    glm::mat3 toScreen;
  };

  std::vector<Layer> BackToFront() const;

  std::vector<Handle<Canvas>> canvases_;
  PointerRouter router_;
};

}  // namespace brawnik::ui
