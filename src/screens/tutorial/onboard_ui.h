#pragma once

#include "platform/runtime/date_time.h"
#include "platform/scene/scene_object.h"

namespace brawnik {

// The pointing finger. On a first run it teaches tapping, selling and buying, later the first upgrade, and it reminds
// a player who has stopped lifting. Its routine runs on the game manager, so hiding this object only hides the finger.
class OnboardUI : public Component {
 public:
  static bool OnboardUpgradeDone();
  static void SetOnboardUpgradeDone(bool done);

  Routine RemindTouch();

  Handle<SceneObject> BicepTouchPosition;
  Handle<SceneObject> Finger;  // at the fingertip; its first child is the picture
  DateTime LastBicepTime;
  float RemindBicepClickSeconds = 15;
  bool FirstStart = false;  // the first run's lesson is over

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Routine TeachFirstPurchase();
  Routine RemindToLift();
  Routine TeachUpgrade();
  void Park();
  void MoveFingerTo(SceneObject& target);
  bool IsTargetCovered() const;
  double SecondsSinceLift() const;

  Handle<SceneObject> target_;
  Vec3 moveStart_;
  float moved_ = 1;  // the share of the way to the target
  bool upgraded_ = false;
};

}  // namespace brawnik
