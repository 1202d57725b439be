#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/runtime/math.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/widget.h"

namespace brawnik::ui {

class Canvas;
class Painter;
class Widget;

// All the UI there is: a service. In every frame it hands the pointer to the widgets and lays them out.
class Canvases : public Tracked {
 public:
  Canvases();

  void Add(Canvas& canvas);

  // Lays out what changed on the canvases since they were last laid out, and what their last layout changed.
  void LayOut();
  void Paint(Painter& painter);
  // Has the painter draw ahead, a few a frame, the sprites that the widget would show if it were shown now, so that
  // showing it later does not make one frame draw them all. What is hidden below it, or clipped away, is left out,
  // as are sprites drawn already. Meant for a widget on a screen canvas.
  void PrepareAhead(const Widget& widget);

  // The topmost solid widget at a screen point, or null.
  Widget* WidgetAt(Vec2 point) const;
  // The same for the pointer, which is asked in every frame: the answer is kept until the pointer moves or something
  // on a canvas changes.
  Widget* WidgetAtPointer(Vec2 point);
  // Whether the primary pointer, or a touch that began in this frame, is over a solid widget.
  bool IsPointerOverUi() const;

 private:
  struct Layer {
    Canvas* canvas;
    glm::mat3 toScreen;

    bool operator==(const Layer&) const = default;
  };
  struct PointerHit {
    Vec2 point;
    std::uint64_t look = 0;
    std::vector<Layer> layers;
    Handle<Widget> widget;
  };

  std::vector<Layer> BackToFront() const;
  static Widget* WidgetAt(Vec2 point, const std::vector<Layer>& layers, std::uint64_t look);

  std::vector<Handle<Canvas>> canvases_;
  Widget::Sprites ahead_;
  std::optional<PointerHit> pointerHit_;
  PointerRouter router_;
};

}  // namespace brawnik::ui
