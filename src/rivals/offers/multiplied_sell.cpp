/*
 * Runs a timed sell button whose multiple is stepped once per showing and applied after a
 * successful rewarded ad. The progress lives in the store, so it carries over between runs: the
 * last ordinary multiple, the count of showings since a sale or a big offer, and a flag that a
 * sale was made. OnShown advances it, and Sell prepares the restart for the next showing.
 */
#include "rivals/offers/multiplied_sell.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/log.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "screens/hub/ui_manager.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr const char* kLastMultiplierKey = "LastMultipliedSellMultiplier";
constexpr const char* kGrabbedKey = "MultiplierGrabbedLastTime";
constexpr const char* kShowingsKey = "MultipliedSellTotalShowAfterClick";
constexpr const char* kBigOfferAfterKey = "MultipliedSellBigOfferAfter";
constexpr int kFirstMultiplier = 2;

int StepOrdinaryMultiplier() {
  // A damaged value must not turn the reward into a loss.
  int lastMultiplier = std::max(Store::GetInt(kLastMultiplierKey, 1), 1);
  // A sale is used up here once: the showing after it starts again at 2. Without sales the
  // multiples run 2, 3, 4, 5 and then stay at 5 under the default maximum.
  if (Store::GetInt(kGrabbedKey) == 1) {
    lastMultiplier = kFirstMultiplier;
    Store::SetInt(kGrabbedKey, 0);
  } else if (lastMultiplier < RemoteConfig::GetInt("MaxSellMultiplier", 5)) {
    ++lastMultiplier;
  }
  Store::SetInt(kLastMultiplierKey, lastMultiplier);
  return lastMultiplier;
}

int StepMultiplier() {
  int multiplier = StepOrdinaryMultiplier();
  // The sum is made in double, so a stored count at the top of the int range saturates instead of
  // overflowing.
  int totalShowAfterClick = Saturate<int>(Store::GetInt(kShowingsKey) + 1.0);
  // With the default of 8, showings 1 to 8 after a reset are ordinary and the ninth is the big
  // one. The stored ordinary multiple has stepped all the same.
  if (totalShowAfterClick > Store::GetInt(kBigOfferAfterKey, 8)) {
    multiplier = std::max(RemoteConfig::GetInt("SellMultiplierBigOffer", 10), 1);
    totalShowAfterClick = 0;
  }
  Store::SetInt(kShowingsKey, totalShowAfterClick);
  Log::Info("totalShowAfterClick: " + std::to_string(totalShowAfterClick));
  return multiplier;
}

void MakeRoom() { UIManager::instance->SellButtonsHolder->LayOutNow(); }

}  // namespace

void MultipliedSell::OnShown() {
  Timer = _timer = RemoteConfig::GetFloat("SellMultiplierTimer", 40);
  MultiplyAmount = StepMultiplier();
  MultiplierText->text = Label();
  // The scale is taken while none is known yet, because Close leaves the object shrunk to zero for
  // later showings.
  if (defaultScale == Vec3{0}) defaultScale = Object().LocalScale();
  tween::PopIn(Object(), defaultScale).OnStep(MakeRoom);
  TimerFill->fill = 1;
  ConnectedButton->SetEnabled(true);
}

void MultipliedSell::OnFrame() {
  if (Timer > 0 && !ConnectedButton->LoadingIcon->IsShown() && !UIManager::instance->ShowingPopup()) {
    Timer -= Clock::FrameTime();
    TimerFill->fill = Timer / _timer;
  } else if (Timer <= 0 && ConnectedButton->button->interactable) {
    Close();
  }
}

void MultipliedSell::Close() {
  ConnectedButton->SetEnabled(false);
  // With this cleared, OnFrame does not call Close again in every frame of the shrinking.
  ConnectedButton->button->interactable = false;
  Timer = 0;
  tween::Stop(Object());
  tween::ScaleTo(Object(), Vec3{0}, 0.75f).Eased(Ease::InBack).OnStep(MakeRoom).Then([this] { Object().Hide(); });
}

void MultipliedSell::OnClick() {
  if (!ConnectedButton->IsActive() || std::exchange(grabbing_, true)) return;
  // The multiple is fixed at the tap, since a new showing during the ad would change
  // MultiplyAmount.
  const auto onResult = [this, multiplier = MultiplyAmount](AdResult result) {
    grabbing_ = false;
    if (result == AdResult::Success) Sell(multiplier);
  };
  SDKManager::instance->RequestRewardedAd(Label(), WhileAlive(*this, onResult), RewardedAdCategory::Income);
}

void MultipliedSell::Sell(int multiplier) {
  Tolvane::Event("rw_SellMultiplier", GameManager::Level());
  Store::SetInt(kShowingsKey, 0);
  GameManager::instance->SellMuscles(multiplier);
  Store::SetInt(kGrabbedKey, 1);
  Close();
}

}  // namespace brawnik
