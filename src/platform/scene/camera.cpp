/*
 * Works out what a camera sees: its viewpoint, the mapping between world and picture, and which
 * objects it draws. SetSubject puts a mark on the subject, and a camera without a target skips
 * whatever lies at or below an active mark. WorldToScreen and ScreenRay both start from
 * CurrentViewpoint, so they agree with each other.
 */
#include "platform/scene/camera.h"

#include <algorithm>

#include "platform/device/display.h"
#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

// Marks an object that the main camera leaves out.
class OffStage : public Listed<OffStage> {};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = AllActive();
  const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
  return found == cameras.end() ? nullptr : *found;
}

void Camera::SetSubject(SceneObject& subject) {
  subject_ = subject;
  if (!subject.Get<OffStage>()) subject.Add<OffStage>();
}

bool Camera::Draws(const SceneObject& object) const {
  if (target) return subject_ && object.IsWithin(*subject_);
  return std::ranges::none_of(OffStage::AllActive(), [&](OffStage* mark) { return object.IsWithin(mark->Object()); });
}

Vec2 Camera::PictureSize() const {
  return target ? Vec2{target->Width(), target->Height()} : Service<Display>().Size();
}

Viewpoint Camera::CurrentViewpoint() const {
  constexpr float kDesignAspect = static_cast<float>(Display::kDesignWidth) / Display::kDesignHeight;
  // At least one pixel each way, so that the aspect never divides by zero.
  const Vec2 size = glm::max(PictureSize(), Vec2{1});
  const float aspect = size.x / size.y;
  // The tangent is widened, not the angle: at half the design's aspect, 0.414 for 45 degrees
  // doubles to 0.828, which gives about 79 degrees.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(kDesignAspect / aspect, 1.f);
  return {Object().Position(), Object().Rotation(), glm::degrees(2 * std::atan(halfHeight)), aspect, focusDistance};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Viewpoint viewpoint = CurrentViewpoint();
  const Vec4 clip = viewpoint.Projection() * (viewpoint.View() * Vec4{point, 1});
  // A point in the camera's own plane has w 0 and is put in the middle of the picture.
  const Vec2 onPicture = clip.w == 0 ? Vec2{0} : Vec2{clip} / clip.w;
  return {(onPicture + 1.f) * 0.5f * PictureSize(), clip.w};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  const Mat4 projection = CurrentViewpoint().Projection();
  const Vec2 onPicture = screenPoint / PictureSize() * 2.f - 1.f;
  // Dividing by the projection's two scales undoes them for a point one unit ahead.
  const Vec3 ahead{onPicture.x / projection[0][0], onPicture.y / projection[1][1], -1};
  return {Object().Position(), glm::normalize(Object().Rotation() * ahead)};
}

}  // namespace brawnik
