/*
 * Points a finger at what the player should touch next. RemindTouch runs the lessons one at a
 * time: the first purchase if it is still due, then a loop that reminds of lifting or teaches the
 * first upgrade. The lessons pick a target through Park and MoveFingerTo, and OnLateFrame places
 * the finger from target_, moveStart_ and moved_. Finished lessons are recorded in Store, so they
 * do not return on the next run.
 */
#include "screens/tutorial/onboard_ui.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "core/shop/buy_button.h"
#include "core/shop/next_item_ui.h"
#include "core/upgrades/upgrade.h"
#include "core/upgrades/upgrades_open_button.h"
#include "core/upgrades/upgrades_page.h"
#include "platform/animation/tween.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "platform/ui/canvases.h"
#include "screens/hub/ui_manager.h"

namespace brawnik {
namespace {

constexpr float kMoveSeconds = 0.5f;

double Money() { return GameManager::instance->TotalCurrency(); }

}  // namespace

bool OnboardUI::OnboardUpgradeDone() { return Store::GetInt("OnboardUpgradeDone") == 1; }

void OnboardUI::SetOnboardUpgradeDone(bool done) { Store::SetInt("OnboardUpgradeDone", done); }

void OnboardUI::OnFirstFrame() {
  GameManager::Player().OnBicep.Connect(*this, [this] { LastBicepTime = Clock::Now(); });
  FirstStart = Store::GetInt("FirstStart") == 1;
  GameManager::instance->Start(RemindTouch());
}

Routine OnboardUI::RemindTouch() {
  const UIManager& hub = *UIManager::instance;
  hub.MaxScoreLine->Hide();
  hub.ShopOpenCloseButton->Hide();
  hub.UpgradesPage->Object().Hide();
  co_await Until([] { return GameManager::instance->CharacterLoaded; });

  if (!FirstStart) co_await TeachFirstPurchase();
  Park();
  hub.MaxScoreLine->Show();

  // The wait sits in the loop's step because TeachUpgrade can return without waiting. Without it,
  // such a pass would repeat forever within one frame.
  for (;; co_await NextFrame()) {
    if (SecondsSinceLift() > RemindBicepClickSeconds) {
      co_await RemindToLift();
    } else if (!OnboardUpgradeDone() && hub.UpgradesOpenButton->IsShown()) {
      co_await TeachUpgrade();
    }
  }
}

Routine OnboardUI::TeachFirstPurchase() {
  const UIManager& hub = *UIManager::instance;
  // This may be empty. affordableWith then accepts any amount, so the waits below cannot hang on a
  // missing item.
  const Handle<Unlockable> second = GameManager::instance->CurrentMap->ItemGroup.At(1);
  // The buy button's own test: a price with a fraction is not met by the whole number below it.
  const auto affordableWith = [&second](double money) { return !second || second->IsAffordableWith(money); };
  Finger->Show();
  Park();
  co_await NextFrame();  // by when the HUD has put an object on its next-item panel
  // Muscle counts as money that a sale would bring. At a price of 100, with 30 in money and 70 in
  // muscle, the wait ends and the finger goes to the sell button; with 100 in money that step is
  // skipped.
  co_await Until([&] { return affordableWith(Money() + GameManager::Player().Muscle()); });

  // The lesson ends with the next purchase, even one made while the finger is still on its way to the sell button.
  const Handle<LiftObjectData> goal = hub.nextItemUI->liftObject;
  // No item on the panel counts as bought too, or the lesson would never end.
  const auto bought = [&goal] { return !goal || goal->Unlocked(); };
  if (!affordableWith(Money())) {
    MoveFingerTo(hub.SellButtonUI->Object());
    co_await Seconds(kMoveSeconds);
    co_await Until([&] { return affordableWith(Money()) || bought(); });
  }
  MoveFingerTo(hub.nextItemUI->BuyButton->Object());
  co_await Until(bought);
  Finger->Hide();
  FirstStart = true;
  Store::SetInt("FirstStart", 1);
}

Routine OnboardUI::RemindToLift() {
  Park();
  Finger->Show();
  // A lift resets LastBicepTime through the OnBicep handler, which brings the seconds from above
  // the limit back to about zero.
  co_await Until([this] { return SecondsSinceLift() < 1; });
  co_await Seconds(2);
  Finger->Hide();
}

Routine OnboardUI::TeachUpgrade() {
  long long levels = 0;
  for (const CharacterUpgrade& upgrade : GameManager::Player().upgrades) levels += upgrade.UpgradeLevel;
  Log::Info(std::to_string(levels));
  // A player who has upgraded without the lesson does not need it, so it is recorded as done.
  if (levels >= 1) {
    Log::Info("Onboard tutorial already upgraded");
    SetOnboardUpgradeDone(true);
    Finger->Hide();
    co_return;
  }
  // Returning without setting the done flag leaves the lesson open, and RemindTouch tries again on
  // a later frame.
  if (UpgradesOpenButton::CountAffordableUpgrades() == 0) {
    Finger->Hide();
    co_return;
  }

  const UIManager& hub = *UIManager::instance;
  const SceneObject& page = hub.UpgradesPage->Object();
  Finger->Show();
  MoveFingerTo(*hub.UpgradesOpenButton);
  co_await Until([&page] { return page.IsShown(); });

  const std::vector<Upgrade*> rows = page.GetAllBelow<Upgrade>();
  const auto row =
      std::ranges::find_if(rows, [](const Upgrade* each) { return each->BuyButton->button->interactable; });
  if (row == rows.end()) co_return;

  // Added to the upgrades' own handlers, one of which makes Earning take effect.
  for (Upgrade* each : rows) each->connectedUpgrade->OnUpgrade.Connect(*this, [this] { upgraded_ = true; });
  MoveFingerTo((*row)->BuyButton->Object());
  // Closing the page ends the lesson as well, and it then counts as done even without an upgrade.
  co_await Until([&] { return upgraded_ || !page.IsShown(); });
  Finger->Hide();
  Park();
  SetOnboardUpgradeDone(true);
}

double OnboardUI::SecondsSinceLift() const { return Clock::Now().SecondsSince(LastBicepTime); }

void OnboardUI::Park() {
  // A running tween would go on writing moved_ after it is set below. With moved_ at 1 the finger
  // sits on its new target at once, without a slide.
  tween::Stop(*this);
  target_ = BicepTouchPosition;
  moved_ = 1;
}

void OnboardUI::MoveFingerTo(SceneObject& target) {
  // Park ends any earlier move; its target is replaced before a frame can draw it.
  Park();
  target_ = target;
  moveStart_ = Finger->Position();
  moved_ = 0;
  tween::MemberTo(*this, moved_, 1.f, kMoveSeconds);
}

// The finger stays on a target that moves, and does not point through a popup.
void OnboardUI::OnLateFrame() {
  if (!Finger->IsShown() || !target_) return;
  // At moved_ 0 this is the starting point, at 0.5 halfway, and at 1 the target's present
  // position.
  Finger->SetPosition(Mix(moveStart_, target_->Position(), moved_));
  // Only the picture is hidden. Hiding Finger itself would make the test above return on each
  // later frame, and the picture would not come back.
  Finger->Child(0).SetShown(!IsTargetCovered());
}

bool OnboardUI::IsTargetCovered() const {
  const ui::Widget* const hit = Service<ui::Canvases>().WidgetAt(target_->Position());
  // A widget at that point covers the target unless it is the target or lies within it. Where
  // there is no widget, only BicepTouchPosition counts as uncovered.
  return hit ? !hit->Object().IsWithin(*target_) : target_ != BicepTouchPosition;
}

}  // namespace brawnik
