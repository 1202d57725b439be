#pragma once

#include <deque>
#include <memory>

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawnik {

class RewardedButton;
class Timeline;
class Unlockable;
struct GiftBox;

// The 3D box that a gift comes out of.
class GiftBoxObject : public Component {
 public:
  void ShowObject() { m_CameraObject->Show(); }
  void HideObject() { m_CameraObject->Hide(); }

  Handle<SceneObject> m_CameraObject;
};

// Offers a gift for a rewarded ad. Gifts that come due meanwhile wait their turn. It sits on the backdrop, whose first
// child holds the rest, and starts hidden.
class GiftScreen : public Component {
 public:
  // In idle play, with no other popup on the screen. One that only holds the slot lends it, and gets it back.
  bool MayTakeGift() const;
  void ShowGift(std::shared_ptr<GiftBox> giftBox);
  void ShowGiftBoxInOrderList();
  void CheckOrderList();
  void ShowNoThanksButton() { NoThanksButton->Show(); }
  void OnRewarded();
  void Close(bool grabbed);

  Handle<Unlockable> connectedUnlockable;
  Handle<SceneObject> NoThanksButton;
  Handle<ui::Text> GiftName;
  Handle<brawnik::RewardedButton> RewardedButton;
  Handle<Timeline> Director;
  Color BackgroundColor;
  Handle<SceneObject> m_GiftBoxObject;
  Handle<ui::Image> m_ItemImage;

 private:
  void OnShown() override;
  void StageItem();
  void ScheduleNoThanks();
  void FlyToShop();
  void FinishClosing();
  void Report(const char* event) const;
  ui::Image& Backdrop() const { return *Object().Get<ui::Image>(); }

  std::string _lastGiftBoxName;
  Handle<SceneObject> _lastGiftBoxObject;
  Handle<SceneObject> slotLender_;
  Vec3 _firstItemImagePos, _firstItemScale;
  bool _isGiftScreenOpened = false;
  bool closing_ = false;
  std::deque<std::shared_ptr<GiftBox>> _giftBoxOrderList;
  Running comingNoThanks_;
};

}  // namespace brawnik
