/*
 * Maps a flat canvas in the 3D world to the screen through the main camera, and builds such
 * canvases.
 */
#include "platform/ui/world_canvas.h"

#include "platform/device/display.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"

namespace brawnik::ui {

std::optional<glm::mat3> WorldCanvas::ToScreen() const {
  const Camera* const camera = Camera::Main();
  if (!camera) return std::nullopt;

  const Viewpoint eye = camera->CurrentViewpoint();
  const Mat4 toClip = eye.Projection() * eye.View() * Object().WorldMatrix();
  const Vec2 half = Service<Display>().Size() / 2.f;
  // The canvas lies at its own z of 0, so the matrix's third column drops out. Dividing a mapped
  // point by its z gives the screen point.
  const auto column = [&](int index) { return Vec3{(Vec2{toClip[index]} + toClip[index].w) * half, toClip[index].w}; };
  const glm::mat3 toScreen{column(0), column(1), column(3)};

  // Nothing clips its quads, so all of it must be well in front of the camera.
  const float depthOfBox = std::abs(toScreen[0].z) * Size().x + std::abs(toScreen[1].z) * Size().y;
  // A corner is at most half of depthOfBox nearer than the centre: with depths 10 and 8, it is
  // still at 6. NaN fails too.
  if (!(toScreen[2].z > depthOfBox)) return std::nullopt;
  return toScreen;
}

WorldCanvas& MakeWorldCanvas(Parent parent, std::string name, Vec2 size, float unit) {
  WorldCanvas& canvas = Make<WorldCanvas>(parent, std::move(name), Sized(size));
  canvas.Object().SetLocalScale(unit);
  return canvas;
}

}  // namespace brawnik::ui
