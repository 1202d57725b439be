/*
 * Steers the main camera from the active FollowCameras. Late in each frame the director first lets
 * every wish move its own object, then picks the leader, and then copies the leader's shot, or a
 * blend towards it, to the Camera beside it. The last shot taken is kept as the start of the next
 * blend.
 */
#include "platform/scene/follow_camera.h"

#include "platform/scene/scene_object.h"

namespace brawnik {
namespace {

constexpr float kLagLeftAfterDamping = 0.01f;
// As a share of the distance to what it looks at: a body that shoots up must not swallow the camera.
constexpr float kGreatestLag = 0.3f;

float LagKept(float seconds, float damping) {
  // The lag shrinks by the same share however the time is cut into frames: with a damping of 0.6,
  // 0.3 seconds keep 0.1 of it, and 0.6 seconds keep 0.01.
  return damping > 0 ? std::pow(kLagLeftAfterDamping, seconds / damping) : 0;
}

FollowCamera* Leader() {
  FollowCamera* leader = nullptr;
  for (FollowCamera* wish : FollowCamera::AllActive()) {
    // With >= a later entry wins a tie, and the list is in the order of becoming active.
    if (!leader || wish->priority >= leader->priority) leader = wish;
  }
  return leader;
}

}  // namespace

void FollowCamera::OnHidden() {
  Listed::OnHidden();
  tracking_ = false;
}

void FollowCamera::Track(float seconds) {
  if (follow) {
    const Vec3 goal = follow->Position();
    // The first call after being shown or after Cut starts without lag, right at the goal.
    Vec3 lag = std::exchange(tracking_, true) ? Object().Position() - goal : Vec3{0};
    for (int axis = 0; axis < 3; ++axis) lag[axis] *= LagKept(seconds, damping[axis]);
    const float length = glm::length(lag);
    // With the goal 10 units from what it looks at, the lag is at most 3. Without a lookAt there
    // is no limit.
    const float greatest = lookAt ? kGreatestLag * glm::distance(goal, lookAt->Position()) : length;
    if (length > greatest) lag *= greatest / length;
    // A lag that is not finite would otherwise stay in the object's position and spoil each later
    // frame.
    Object().SetPosition(std::isfinite(length) ? goal + lag : goal);
  }
  if (lookAt) Object().LookAt(lookAt->Position());
}

void CameraDirector::OnLateFrame() {
  for (FollowCamera* wish : FollowCamera::AllActive()) wish->Track(Clock::FrameTime());
  FollowCamera* const leader = Leader();
  if (!leader) return;
  // The very first shot has nothing to blend from and is taken at once. A change in the middle of
  // a blend starts from the blended shot, so the picture does not jump.
  if (leader != leader_.Get() && current_) {
    blendStart_ = *current_;
    blendLeft_ = blendSeconds;
  }
  leader_ = leader;

  const Shot goal = ShotOf(*leader);
  blendLeft_ = std::max(blendLeft_ - Clock::FrameTime(), 0.f);
  // This also covers a blendSeconds of 0, for which smoothstep would have two equal edges.
  if (blendLeft_ == 0) return Take(goal);
  const float done = glm::smoothstep(0.f, blendSeconds, blendSeconds - blendLeft_);
  Take({Mix(blendStart_.position, goal.position, done), glm::slerp(blendStart_.rotation, goal.rotation, done),
        Mix(blendStart_.fieldOfView, goal.fieldOfView, done),
        Mix(blendStart_.focusDistance, goal.focusDistance, done)});
}

CameraDirector::Shot CameraDirector::ShotOf(const FollowCamera& wish) {
  const Vec3 position = wish.Object().Position();
  return {position, wish.Object().Rotation(), wish.fieldOfView,
          wish.lookAt ? glm::distance(position, wish.lookAt->Position()) : Camera::kDefaultFocusDistance};
}

void CameraDirector::Take(const Shot& shot) {
  current_ = shot;
  Object().SetPosition(shot.position);
  Object().SetRotation(shot.rotation);
  Camera& camera = *Object().Get<Camera>();
  camera.fieldOfView = shot.fieldOfView;
  camera.focusDistance = shot.focusDistance;
}

Camera& AddMainCamera(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Main Camera");
  Camera& camera = object.Add<Camera>();
  object.Add<CameraDirector>();
  return camera;
}

}  // namespace brawnik
