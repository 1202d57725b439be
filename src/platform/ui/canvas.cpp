/*
 * Registers each canvas with the service that lays out and paints them, fits an outermost canvas
 * to the display, and gives the matrix from its units to screen points.
 */
#include "platform/ui/canvas.h"

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvases.h"

namespace brawnik::ui {

void Canvas::OnAttached() { Service<Canvases>().Add(*this); }

bool Canvas::IsOn() const {
  if (!IsEnabled() || !Object().IsVisible()) return false;
  const Canvas* const outer = Outer();
  return !outer || outer->IsOn();
}

void Canvas::Update() {
  if (Outer()) return;
  const Display& display = Service<Display>();
  const float scale = display.DesignScale();
  const Vec3 center{display.Size() / 2.f, 0};
  if (Object().LocalPosition() != center) {
    // At a scale of 2, a display of 1440 x 2560 gives a canvas of 720 x 1280 units.
    Place(At(kCenter, center, display.Size() / scale));
    Object().SetLocalScale(scale);
  }
  LayOutNow();
}

std::optional<glm::mat3> Canvas::ToScreen() const {
  const Mat4& world = Object().WorldMatrix();
  // Drops depth; the final 1 gives such canvases equal distances when they are sorted.
  return glm::mat3{Vec3{Vec2{world[0]}, 0}, Vec3{Vec2{world[1]}, 0}, Vec3{Vec2{world[3]}, 1}};
}

Canvas& MakeCanvas(Parent parent, std::string name, int sortOrder) {
  Canvas& canvas = Make<Canvas>(parent, std::move(name), Fill(), sortOrder);
  canvas.Update();
  return canvas;
}

}  // namespace brawnik::ui
