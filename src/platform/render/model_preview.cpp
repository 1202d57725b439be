/*
 * Draws a model by itself through the Renderer service. The model becomes a list of DrawItems,
 * either a single mesh or what a walk through the object tree finds, and a camera is then computed
 * from the posed vertices so that the picture just holds them. The cost grows with the number of
 * vertices, as each is visited on the processor.
 */
#include "platform/render/model_preview.h"

#include <algorithm>

#include "platform/render/draw_item.h"
#include "platform/render/renderer.h"
#include "platform/scene/mesh_view.h"
#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

constexpr float kFieldOfView = 20;

// Asks IsShown of the children but not of the object passed in. A hidden or doomed child takes
// everything below it out of the picture.
void CollectShown(const SceneObject& object, std::vector<DrawItem>& items) {
  for (const auto& component : object.Components()) {
    const auto* view = dynamic_cast<const MeshView*>(component.get());
    if (view && view->mesh && view->IsEnabled()) items.push_back(ItemOf(*view));
  }
  for (const auto& child : object.Children()) {
    if (child->IsShown() && !child->IsDoomed()) CollectShown(*child, items);
  }
}

// Slides each side of the view's pyramid inward until it touches the model; the eye is where they meet.
Viewpoint Framing(const std::vector<DrawItem>& items, const PreviewOptions& options) {
  const Vec3 ahead = glm::normalize(options.direction);
  // Looking almost straight up or down, the usual up vector would be nearly parallel to the view
  // and give no usable rotation, so another axis takes over.
  const Quat rotation = glm::quatLookAt(ahead, std::abs(ahead.y) < 0.999f ? Vec3{0, 1, 0} : Vec3{0, 0, -1});
  const float aspect = static_cast<float>(options.width) / options.height;
  // How far the view widens per unit of depth, less the margin: padding of 0.05 leaves 0.9 of
  // tan(10°), about 0.159 vertically. The floor of 0.1 keeps the slope above zero for large
  // padding.
  const Vec2 slope =
      Vec2{aspect, 1} * std::tan(glm::radians(kFieldOfView / 2)) * std::max(1 - 2 * options.padding, 0.1f);

  Bounds model;
  Vec2 high{std::numeric_limits<float>::lowest()}, low{std::numeric_limits<float>::max()};
  for (const DrawItem& item : items) {
    // Bones already carry vertices into the world, so toWorld would be applied twice for a posed
    // mesh.
    const Mat4 toEyeAxes = glm::mat4_cast(glm::conjugate(rotation)) * (item.bones.empty() ? item.toWorld : Mat4{1});
    for (const Vertex& vertex : item.mesh->Posed(item.shapeWeights, item.bones).vertices) {
      const Vec3 point = toEyeAxes * Vec4{vertex.position, 1};
      model.Add(point);
      // The eye looks along -z. A point fits when x - eye.x <= slope * (eye.z - z), so the
      // greatest x + slope * z fixes one side of the view, and `low` does the same for the
      // opposite side.
      high = glm::max(high, Vec2{point} + slope * point.z);
      low = glm::min(low, Vec2{point} - slope * point.z);
    }
  }
  // Where opposite sides meet. Points at x = -1 and 1 with z = 0 and a slope of 0.159 give 2 /
  // 0.318, about 6.3. The larger depth of the two axes wins, so that both fit.
  const Vec2 depths = (high - low) / (2.f * slope);
  const Vec3 eye = model.Empty() ? Vec3{0} : Vec3{(high + low) / 2.f, std::max(depths.x, depths.y)};
  // The eye was found in the camera's own axes and is turned back into the world. The last value
  // is its distance to the middle of the model along the view.
  return {rotation * eye, rotation, kFieldOfView, aspect, eye.z - model.Center().z};
}

Texture Render(const std::vector<DrawItem>& items, const PreviewOptions& options) {
  Renderer* const renderer = FindService<Renderer>();
  if (!renderer) return Texture(options.width, options.height, Pixel::From(options.background));
  return renderer->DrawPicture(items, Framing(items, options), {options.width, options.height}, options.background);
}

}  // namespace

Texture RenderPreview(const MeshRef& mesh, const Material& material, const PreviewOptions& options) {
  return Render({DrawItem{mesh, material}}, options);
}

Texture RenderPreview(const SceneObject& model, const PreviewOptions& options) {
  std::vector<DrawItem> items;
  CollectShown(model, items);
  return Render(items, options);
}

}  // namespace brawnik
