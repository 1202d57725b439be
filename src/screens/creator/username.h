#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace brawnik {

// The name over a lifter's head, which turns to face the camera.
class Username : public Component {
 public:
  Handle<ui::Text> Text;

 private:
  // A canvas is read from the side opposite to the one that LookAt turns.
  void OnFrame() override { Object().LookAt(2.f * Object().Position() - Camera::Main()->Object().Position()); }
};

}  // namespace brawnik
