#pragma once

#include <string>

#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace brawnik {

class Unlockable;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The button of one brush or colour. Pressed, it selects its item, or offers an ad towards it while that is locked.
class PaintItemUI : public Component {
 public:
  void OnClick();

  std::string ItemID;
  Handle<Unlockable> ConnectedUnlockable;
  Handle<SceneObject> LockedIcon, SellectedIcon, AdsLoading;
  Handle<ui::Button> button;
  Handle<ui::Text> RequiredAds;  // may be absent
  Signal<> SellectAction;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Marks the buttons that stand for colours.
class PaintColorItemUI : public Component {};

}  // namespace brawnik
