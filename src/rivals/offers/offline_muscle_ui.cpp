/*
 * Works out the offline reward, offers it plain or tripled for an ad, and pays it out once.
 * ShowOfflineMuscleUI fixes both amounts up front; Collect and a successful Grab2X then meet in
 * Pay, which credits the player and closes the screen. openToChoice_ guards both ways in, so a tap
 * during an ad request or the closing animation does nothing.
 */
#include "rivals/offers/offline_muscle_ui.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "platform/animation/tween.h"
#include "platform/device/display.h"
#include "platform/device/haptics.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "screens/format/kilo_formatter.h"
#include "screens/hub/ui_manager.h"
#include "services/game/remote_config_manager.h"
#include "services/game/sdk_manager.h"
#include "services/sdk/remote_config.h"

namespace brawnik {
namespace {

constexpr const char* kScreenName = "OfflineMuscleUI";
constexpr float kAdMultiplier = 3;

std::string MuscleLine(float muscle) { return KiloFormatter::numStr(muscle) + " MUSCLE"; }

// Seven significant digits are enough below ten million: 1234567 prints as +1234567. From 1e7 on,
// that format would switch to an exponent, so the fixed one takes over.
void FloatUp(float gain) {
  const Display& display = Service<Display>();
  ui::Text& pop = UIManager::instance->MuscleGainPop.Make(*UIManager::instance->EffectsHolder);
  // Every digit, and no exponent however large.
  pop.text = gain < 1e7f ? fmt::format("+{:.7g}", gain) : fmt::format("+{:.0f}", gain);
  SceneObject& object = pop.Object();
  object.SetPosition({display.Width() / 2, display.Height() / 2, 0});
  tween::MoveBy(object, {0, 20, 0}, 1).Then([&object] { object.Destroy(); });
}

}  // namespace

void OfflineMuscleUI::ShowOfflineMuscleUI(const GameManager::OfflineEarn& offlineEarn) {
  // The absence is capped at maxMinute, so if that is shorter than the configured minimum, the
  // screen stays away however long the player was gone.
  const double absence = std::min(Clock::Now().SecondsSince(offlineEarn.closeTime), offlineEarn.maxMinute * 60.0);
  if (absence < RemoteConfigManager::Instance->minSecondsOfMuscleOfflineEarning) return;

  UIManager::instance->SetShowingPopup(&Object());
  ShowButtons(true);
  SetOpenToChoice(true);
  const auto most = static_cast<float>(RemoteConfig::GetInt("MaxOfflineMuscle", 1000000));
  // The best muscle counts as a rate per hundred minutes: a best of 5000 with maxMinute 60 gives
  // 3000, or 9000 with the ad. The cap applies before tripling, so an ad can pay up to three times
  // MaxOfflineMuscle. The outer max keeps a negative setting or score from taking muscle away.
  claimMuscle = std::max(0.f, std::min(Store::GetFloat("High_Score_Muscle") * offlineEarn.maxMinute / 100, most));
  multipliedMuscle = kAdMultiplier * claimMuscle;
  muscleText->text = MuscleLine(claimMuscle);
  multipliedMuscleText->text = KiloFormatter::numStr(multipliedMuscle);
  SDKManager::instance->AddPauseJob(kScreenName);
  Object().Show();
}

void OfflineMuscleUI::Collect() {
  if (openToChoice_) Pay();
}

void OfflineMuscleUI::Grab2X() {
  if (!openToChoice_) return;
  // Closed before the request, so neither button can pay while the ad is pending; any result but
  // success opens the choice again.
  SetOpenToChoice(false);
  const auto onResult = [this](AdResult result) {
    if (result != AdResult::Success) return SetOpenToChoice(true);
    // Overwriting the claim lets Pay, the closing text and the floating number all use the amount
    // that was really granted.
    claimMuscle = multipliedMuscle;
    Pay();
  };
  SDKManager::instance->RequestRewardedAd(kScreenName, WhileAlive(*this, onResult), RewardedAdCategory::Booster);
}

void OfflineMuscleUI::Pay() {
  CharacterController& player = GameManager::Player();
  player.SetMuscle(player.Muscle() + claimMuscle);
  Close();
}

// The buttons and the popup slot go at once, but the screen stays up, and the pause job with it,
// until the punch animation is over. The text is written again because an ad may have tripled the
// claim since it was first shown.
void OfflineMuscleUI::Close() {
  SetOpenToChoice(false);
  ShowButtons(false);
  UIManager::instance->SetShowingPopup(nullptr);
  muscleText->text = MuscleLine(claimMuscle);
  tween::Punch(muscleText->Object(), 0.5f, 0.5f).Then([this] {
    SDKManager::instance->RemovePauseJob(kScreenName);
    Object().Hide();
  });
  Haptics::Play(HapticPreset::Success);
  FloatUp(claimMuscle);
}

void OfflineMuscleUI::SetOpenToChoice(bool open) {
  openToChoice_ = CollectButton->interactable = rewardedButton->button->interactable = open;
}

void OfflineMuscleUI::ShowButtons(bool shown) {
  CollectButton->SetShown(shown);
  rewardedButton->Object().SetShown(shown);
}

}  // namespace brawnik
