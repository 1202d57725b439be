#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/mini_popups/mini_popup.h"

namespace brawnik {

class RewardedButton;

// The card of a mini popup, which the UI hub keeps over the player's head. It closes when it is taken or runs out.
class MiniPopupUI : public Component {
 public:
  std::shared_ptr<MiniPopup> ConnectedPopup;
  Handle<ui::Text> PopupName, PopupTime;
  std::vector<Handle<ui::Image>> backgroundImages;
  Handle<SceneObject> PopupIconHolder;
  Handle<ui::Image> PopupCloseTimerFill;
  float PopupCloseTimer = 0;
  Handle<brawnik::RewardedButton> RewardedButton;

  void Show(std::shared_ptr<MiniPopup> popup);
  bool IsShowing(const std::shared_ptr<MiniPopup>& popup) const {
    return Object().IsShown() && ConnectedPopup == popup;
  }
  void OnGrab();
  void CloseMiniPopup();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnFrame() override;
  void Grant(const std::shared_ptr<MiniPopup>& popup);

  Vec3 DefaultScale{1};
  bool closing = false;
  bool grabbing_ = false;
};

}  // namespace brawnik
