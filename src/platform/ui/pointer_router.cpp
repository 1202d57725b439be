/*
 * Finds the widget under the primary pointer and leads one gesture through press, drag and
 * release. Press climbs from that widget through its ancestors until an enabled one accepts, and
 * this captor gets the drags and the release, wherever the pointer goes. Whether the pointer is
 * over the UI is settled first, before a handler can change what is displayed.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/device/display.h"
#include "platform/device/touch_input.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvases.h"
#include "platform/ui/scroll_view.h"

namespace brawnik::ui {
namespace {

// In design units. A finger that wobbles less than this on a button in a list still presses it.
constexpr float kDragThreshold = 14;

Vec2 Within(const Widget& widget, Vec2 screenPoint) { return widget.Object().ToLocal({screenPoint, 0}); }

}  // namespace

void PointerRouter::Route(TouchInput& input, Canvases& canvases) {
  const Vec2 point = input.PointerPosition();
  Widget* const hit = canvases.WidgetAtPointer(point);
  overUi_ = hit || captor_ || std::ranges::any_of(input.Touches(), [&](const Touch& touch) {
              return touch.stage == Touch::Stage::Began && canvases.WidgetAt(touch.position);
            });

  // The wheel is taken from the input only when a scroll view is there to use it.
  if (ScrollView* const view = hit ? hit->Object().GetAbove<ScrollView>() : nullptr) view->Wheel(input.TakeWheel());

  if (input.PointerPressed()) return Press(hit, point);
  // A captor that is no longer displayed is let go as if the pointer had left it.
  if (captor_ && !captor_->IsDisplayed()) Release(nullptr);
  if (captor_) Drag(point);
  if (captor_ && !input.PointerHeld()) Release(hit);
}

void PointerRouter::Press(Widget* hit, Vec2 point) {
  pressPoint_ = point;
  for (Widget* widget = hit; widget; widget = widget->Object().Parent()->GetAbove<Widget>()) {
    if (!widget->IsEnabled() || !widget->OnPress(Within(*widget, point))) continue;
    captor_ = widget;
    return;
  }
}

void PointerRouter::Drag(Vec2 point) {
  const bool dragged = glm::distance(point, pressPoint_) > kDragThreshold * Service<Display>().DesignScale();
  if (dragged && dynamic_cast<Button*>(captor_.Get())) {
    if (ScrollView* const view = captor_->Object().GetAbove<ScrollView>()) {
      // The view gets the press at its original point, so the drag that follows scrolls by the
      // whole distance covered so far.
      Release(nullptr);
      Press(view, pressPoint_);
    }
  }
  if (captor_) captor_->OnDrag(Within(*captor_, point));
}

void PointerRouter::Release(const Widget* hit) {
  // The captor is cleared before its handler runs.
  Widget& captor = *std::exchange(captor_, nullptr);
  captor.OnRelease(hit && hit->Object().IsWithin(captor.Object()));
}

}  // namespace brawnik::ui
