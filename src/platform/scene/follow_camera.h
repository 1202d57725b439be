#pragma once

#include <optional>

#include "platform/scene/camera.h"

namespace brawnik {

// A wish for where the main camera should be. Of the active ones, that with the highest priority steers it, and among
// equals the one shown last. A CameraDirector carries this out.
class FollowCamera : public Listed<FollowCamera> {
 public:
  // Without one of these it keeps its own object's position, or rotation.
  Handle<SceneObject> follow, lookAt;
  // Along each axis, the seconds in which it makes up nearly all of a lag. 0 follows at once.
  Vec3 damping{0.6f};
  int priority = 0;
  float fieldOfView = Camera::kDefaultFieldOfView;

  // Drops its lag, for when what it follows was put somewhere else.
  void Cut() { tracking_ = false; }

 private:
  friend class CameraDirector;

  void OnHidden() override;
  void Track(float seconds);

  bool tracking_ = false;
};

// Moves the Camera on its own object to the leading FollowCamera, late in each frame, and glides over when another one
// takes the lead.
class CameraDirector : public Component {
 public:
  float blendSeconds = 0.6f;

 private:
  struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView, focusDistance;
  };

  void OnLateFrame() override;
  static Shot ShotOf(const FollowCamera& wish);
  void Take(const Shot& shot);

  Handle<FollowCamera> leader_;
  std::optional<Shot> current_;
  Shot blendStart_{};
  float blendLeft_ = 0;
};

// Adds the object "Main Camera" with a Camera and its director.
Camera& AddMainCamera(SceneObject& parent);

}  // namespace brawnik
