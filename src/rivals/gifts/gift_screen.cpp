/*
 * Shows one gift offer at a time and queues those that arrive while it is up. ShowGift fills the
 * screen, and a successful ad or a refusal leads through Close to FinishClosing, which undoes the
 * staging and asks for the next queued gift. _isGiftScreenOpened covers the span from ShowGift to
 * FinishClosing, and closing_ marks its last stretch, so that a late ad result or a second tap
 * does not act on an offer that is going away.
 */
#include "rivals/gifts/gift_screen.h"

#include <algorithm>
#include <optional>

#include "core/game/game_manager.h"
#include "platform/animation/timeline.h"
#include "platform/animation/tween.h"
#include "platform/runtime/callback.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/gifts/gift_box_manager.h"
#include "rivals/offers/rewarded_button.h"
#include "screens/hub/ui_manager.h"
#include "screens/services/render_texture_controller.h"
#include "screens/sound/sound_manager.h"
#include "services/game/remote_wait.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr char kPauseJob[] = "GiftScreen";
constexpr float kMoveSeconds = 0.5f;

bool StillToGive(const GiftBox& box) { return !box.Showed && !box.GiftItem->Unlocked(); }

// The giant whose marker the gift hangs over: the one just outgrown, whichever gifts were skipped, bought in the shop
// or seen in an earlier run.
std::optional<int> GiantUnder(const GiftBox& box) {
  // Gifts and giants are paired by position. With three giants, the box at 1 gives giant 1 and the
  // box at 3 gives none, as does a box that is not in the list.
  const auto& boxes = GiftBoxManager::Instance->giftBoxesData.GiftBoxes;
  const auto found = std::ranges::find(boxes, &box, &std::shared_ptr<GiftBox>::get);
  const auto index = found - boxes.begin();
  if (found == boxes.end() || index >= std::ssize(GiantManager::Instance->allGiantCharacterControllerList)) return {};
  return static_cast<int>(index);
}

}  // namespace

bool GiftScreen::MayTakeGift() const {
  if (UIManager::instance->inBattlePanel || GameManager::instance->inPaint) return false;
  const SceneObject* const popup = UIManager::instance->ShowingPopup();
  // Its own popup does not stand in the way, because ShowGift queues a gift that arrives during an
  // offer.
  return !popup || popup == &Object() || !popup->IsShown();
}

void GiftScreen::ShowGift(std::shared_ptr<GiftBox> giftBox) {
  if (!StillToGive(*giftBox)) return;
  // The giant is passed below only when the gift's turn comes, so that the name shown belongs to
  // the gift on offer.
  if (_isGiftScreenOpened) return _giftBoxOrderList.push_back(std::move(giftBox));

  GiantManager& giants = *GiantManager::Instance;
  if (const std::optional<int> giant = GiantUnder(*giftBox)) {
    giants.PassGiant(*giant);
  } else {
    giants.m_GiantNameText->text.clear();  // or the last giant would be announced with every further gift
  }
  _isGiftScreenOpened = true;
  // FlyToShop moves and shrinks the picture, so its resting place is kept for FinishClosing to
  // restore.
  _firstItemImagePos = m_ItemImage->Object().LocalPosition();
  _firstItemScale = m_ItemImage->Object().LocalScale();
  // Report sends this name, so it must be set before the first event.
  _lastGiftBoxName = giftBox->GiftItemName;
  Report("special_gift_offer");

  connectedUnlockable = giftBox->GiftItem;
  GiftName->text = connectedUnlockable->Id;
  NoThanksButton->Hide();
  slotLender_ = UIManager::instance->ShowingPopup();
  UIManager::instance->SetShowingPopup(&Object());
  StageItem();
  SoundManager::instance->PlayConfettiSound();
  Object().Show();
  ScheduleNoThanks();
}

void GiftScreen::StageItem() {
  m_GiftBoxObject->Show();
  RenderTextureController& stage = *RenderTextureController::Instance;
  if (connectedUnlockable->Prefab) {
    _lastGiftBoxObject = connectedUnlockable->Prefab.Make(Scene::Root());
    stage.SetObject(*_lastGiftBoxObject, Vec3{30}, {195, 0, -180});
  }
  stage.SetVisibleCamera(true);
}

void GiftScreen::OnShown() {
  Director->Play();
  SDKManager::instance->AddPauseJob(kPauseJob);
  RewardedButton->Object().Show();
  // The fade-out of a refused gift lasts as long as the flight that ends it, so it may still be
  // running when a queued gift opens.
  tween::Stop(Backdrop());
  Backdrop().color = BackgroundColor.WithAlpha(0);
  tween::ColorTo(Backdrop(), BackgroundColor, kMoveSeconds);
  tween::PopIn(Object().Child(0));
}

void GiftScreen::ScheduleNoThanks() {
  comingNoThanks_.Stop();
  comingNoThanks_ = After(remote_wait::GetFloat("NoThanksButtonDelay", 2), [this] { ShowNoThanksButton(); });
}

void GiftScreen::OnRewarded() {
  comingNoThanks_.Stop();
  Report("special_gift_offer_accepted");
  // The item is captured because the offer can close, and another can open, while the ad runs.
  const auto onResult = [this, item = connectedUnlockable](AdResult result) {
    // A reward that arrives after its offer has gone is still granted below, but it leaves the
    // current screen alone.
    const bool onOffer = _isGiftScreenOpened && !closing_ && item == connectedUnlockable;
    if (result != AdResult::Success) {
      if (onOffer) ScheduleNoThanks();
      return;
    }
    item->ConnectedGroup->SellectItem(*item, false);
    if (onOffer) Close(true);
    Report("special_gift_offer_rw_success");
  };
  SDKManager::instance->RequestRewardedAd(connectedUnlockable->Id, WhileAlive(*this, onResult),
                                          RewardedAdCategory::Upgrade);
}

void GiftScreen::Close(bool grabbed) {
  // On a closed screen the first test returns before closing_ is set; otherwise the flag would
  // stay up and block the next offer's Close.
  if (!_isGiftScreenOpened || std::exchange(closing_, true)) return;
  Director->Stop();
  comingNoThanks_.Stop();
  NoThanksButton->Hide();
  RewardedButton->Object().Hide();
  if (grabbed) return FinishClosing();

  Report("special_gift_offer_no_thanks");
  tween::Stop(Backdrop());
  tween::FadeTo(Backdrop(), 0, kMoveSeconds);
  FlyToShop();
}

// The item can still be had there.
void GiftScreen::FlyToShop() {
  SceneObject& shopButton = *UIManager::instance->ShopOpenCloseButton;
  tween::ScaleTo(Object().Child(0), Vec3{0}, kMoveSeconds / 2);
  tween::ScaleTo(m_ItemImage->Object(), Vec3{0}, kMoveSeconds).Eased(Ease::InQuad);
  tween::MoveTo(m_ItemImage->Object(), shopButton.Position(), kMoveSeconds).Then([this, &shopButton] {
    tween::Punch(shopButton, 0.1f, 0.5f);
    FinishClosing();
  });
}

void GiftScreen::FinishClosing() {
  Object().Hide();
  m_GiftBoxObject->Hide();
  SDKManager::instance->RemovePauseJob(kPauseJob);
  UIManager::instance->SetShowingPopup(slotLender_.Get());

  SceneObject& picture = m_ItemImage->Object();
  // A tween still running would overwrite the restored position and scale.
  tween::Stop(picture);
  picture.SetLocalPosition(_firstItemImagePos);
  picture.SetLocalScale(_firstItemScale);
  if (_lastGiftBoxObject) _lastGiftBoxObject->Destroy();
  RenderTextureController::Instance->SetVisibleCamera(false);
  // This must precede CheckOrderList, since ShowGift puts a gift back in the queue while the
  // screen counts as open.
  _isGiftScreenOpened = closing_ = false;
  CheckOrderList();
}

void GiftScreen::CheckOrderList() {
  if (!_giftBoxOrderList.empty()) UIManager::instance->ShowGiftBoxFromOrderList();
}

// A gift whose item the player took meanwhile is dropped, and the next one takes its turn at once.
void GiftScreen::ShowGiftBoxInOrderList() {
  // With a queue of A, already unlocked, and B, A is discarded, B opens and the loop ends there,
  // leaving later gifts for the next closing.
  while (!_giftBoxOrderList.empty()) {
    std::shared_ptr<GiftBox> next = std::move(_giftBoxOrderList.front());
    _giftBoxOrderList.pop_front();
    if (StillToGive(*next)) return ShowGift(std::move(next));
  }
}

void GiftScreen::Report(const char* event) const {
  Tolvane::Event(event, GameManager::Level(), Params::New().Set("Gift Name", _lastGiftBoxName));
}

}  // namespace brawnik
