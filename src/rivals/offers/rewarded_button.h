#pragma once

#include "platform/runtime/math.h"
#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace brawnik {

namespace ui {
class Button;
}

// The watch-ad button of every rewarded offer. It pulses, and can be pressed only while an ad is ready: it sets its
// button's interactivity anew every frame, so an offer that must not be taken twice has to guard itself.
class RewardedButton : public Component {
 public:
  Handle<ui::Button> button;
  Handle<SceneObject> LoadingIcon;
  Signal<> OnClick;
  bool hide = false;                // keeps the UI hub from showing it
  bool EffectedByMinLevel = false;  // the UI hub shows it only from a certain level on

  void Click() { OnClick(); }

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnHidden() override;

  Vec3 defScale{1};
};

}  // namespace brawnik
