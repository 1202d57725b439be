/*
 * Keeps a rewarded button in step with ad availability and makes it pulse while shown. The resting
 * scale is taken on creation, before any pulse can distort it, and is put back on hiding.
 */
#include "rivals/offers/rewarded_button.h"

#include "platform/animation/tween.h"
#include "platform/runtime/random.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/hub/ui_manager.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

void RewardedButton::OnCreate() {
  defScale = Object().LocalScale();
  auto* const label = button->Object().GetBelow<ui::Text>();
  // Only a label that reads exactly FREE is replaced, so an offer's own wording survives.
  if (label && label->text == "FREE") label->text = RemoteConfig::Get("FreeButtonText", "FREE");
}

void RewardedButton::OnFirstFrame() {
  if (EffectedByMinLevel) UIManager::instance->RewardedButtons.push_back(this);
}

void RewardedButton::OnShown() {
  // The delay keeps neighbouring buttons out of step.
  tween::ScaleBy(Object(), Vec3{0.05f}, 1).Eased(Ease::InOutSine).BackAndForth().Delayed(Random::Range(0.f, 1.f));
}

void RewardedButton::OnHidden() {
  tween::Stop(Object());
  // Stopping in mid-pulse leaves an odd scale, and the next ScaleBy would build on it.
  Object().SetLocalScale(defScale);
}

void RewardedButton::OnFrame() {
  if (!SDKManager::instance || !LoadingIcon || !button) return;
  LoadingIcon->SetShown(!SDKManager::instance->IsRewardedAvaible);
  button->interactable = SDKManager::instance->IsRewardedAvaible;
}

}  // namespace brawnik
