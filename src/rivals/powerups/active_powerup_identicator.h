#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawnik {

class Powerup;

// A running boost's icon and countdown on the HUD. It is shown once its boost is set, and destroys itself.
class ActivePowerupIdenticator : public Component {
 public:
  Handle<Powerup> connectedPowerup;
  Handle<ui::Text> Time;
  Handle<SceneObject> visualPoint;
  Handle<ui::Image> ring;  // drains in the boost's colour

 private:
  void OnShown() override;
  void OnFrame() override;
};

}  // namespace brawnik
