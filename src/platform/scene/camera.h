#pragma once

#include "platform/scene/listed.h"
#include "platform/scene/texture.h"
#include "platform/scene/viewpoint.h"

namespace brawnik {

// An eye that looks along its object's -z. It draws while it is active.
//
// The main camera draws the sky and the scene to the screen. A camera with a target draws only its subject, into that
// texture, and the main camera then never sees that subject.
class Camera : public Listed<Camera> {
 public:
  static constexpr float kDefaultFieldOfView = 45;
  static constexpr float kDefaultFocusDistance = 20;

  // The first active camera without a target, or null.
  static Camera* Main();

  // Vertical. On a screen narrower than the design it widens, so that nothing is cut off at the sides.
  float fieldOfView = kDefaultFieldOfView;
  // To what it looks at; sets the depth range and the haze.
  float focusDistance = kDefaultFocusDistance;

  // Only the GPU's copy of the target is drawn into: it can be shown, but its pixels cannot be read.
  TextureRef target;
  Color background{0, 0, 0, 0};

  // Gives this camera the object and everything below it.
  void SetSubject(SceneObject& subject);
  bool Draws(const SceneObject& object) const;

  Viewpoint CurrentViewpoint() const;
  // x and y are a screen point; z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Ray ScreenRay(Vec2 screenPoint) const;

 private:
  Vec2 PictureSize() const;

  Handle<SceneObject> subject_;
};

}  // namespace brawnik
