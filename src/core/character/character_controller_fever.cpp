/*
 * Turns fast tapping into a fever, a spell in which the second hand lifts too and lifts run
 * faster. UpdateFever moves through three states kept in two flags: waiting for fast tapping,
 * filling the meter by taps, and a running fever that drains it. StartFever and StopFever have to
 * balance, because one claims the second hand and adds speed and the other gives both back.
 */
#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/ui/image.h"
#include "screens/hub/ui_manager.h"
#include "screens/mini_popups/mini_popup_manager.h"
#include "screens/mini_popups/mini_popup_ui.h"
#include "screens/sound/sound_manager.h"
#include "services/game/remote_config_manager.h"

namespace brawnik {
namespace {

constexpr float kFull = 100;
constexpr float kExtraSpeed = 5;
constexpr float kDrainPerSecond = 5;
constexpr float kFastTappingSeconds = 5;

}  // namespace

void CharacterController::GetRemotes() {
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance;
  FeverPerClick = remote.feverPerClick;
  FeverDecreaseDelay = remote.feverDecreaseDelay;
  FeverStartAfterLevel = remote.feverStartLevel;
  FeverFillThreshold = remote.feverThreshold;
  DelayBetweenFever = remote.feverDelay;
  FreeFeverTimer = remote.freeFeverTime;
}

void CharacterController::CountTapForFever() {
  if (FeverStartedFilling && GameManager::instance->inIdle) {
    // At 5 a tap, 20 taps fill the meter from 0 to 100 if nothing drains in between.
    Fever += FeverPerClick;
    const auto sinceLastTap = static_cast<float>(Clock::GameTime() - LastClickTime);
    tween::Punch(UIManager::instance->FeverText->Object(), 0.01f, sinceLastTap, 1, 1);
  }
  // Updated for taps outside the filling state too, since WaitForFastTapping judges the pace by
  // it.
  LastClickTime = Clock::GameTime();
}

void CharacterController::UpdateFever() {
  if (!isPlayer || !GameManager::instance->inIdle) return;
  // A fever that a boost started runs out at any level.
  if (!FeverStarted && GameManager::Level() < FeverStartAfterLevel) return;

  // While any pause job is listed, the meter does not drain, neither when filling nor in a fever.
  const bool drains = SDKManager::instance->PauseInterstitialJobs.empty();
  if (FeverStarted) {
    if (Fever <= 0) return StopFever();
    // Drains evenly over FeverTimer: at 15 s, a frame of 0.03 s takes 0.2. A time of 0 or less
    // takes the whole meter in one frame and avoids the division.
    if (drains) Fever -= FeverTimer > 0 ? Clock::FrameTime() * kFull / FeverTimer : kFull;
  } else if (FeverStartedFilling) {
    if (Fever >= kFull) return StartFever(FreeFeverTimer);
    if (!drains || Fever <= 0 || Clock::GameTime() - LastClickTime <= FeverDecreaseDelay) return;
    Fever -= kDrainPerSecond * Clock::FrameTime();
    if (Fever < 0) ResetFever();
  } else {
    WaitForFastTapping();
  }
}

void CharacterController::WaitForFastTapping() {
  const double now = Clock::GameTime();
  // LastFeverTime is empty until a fever has stopped, so the first one needs no delay.
  if (LastFeverTime && now - *LastFeverTime < DelayBetweenFever) return;
  if (UIManager::instance->MiniPopupUI->IsShowing(MiniPopupManager::Instance->FeverPopup)) return;

  // With a threshold of 1, a pause of one second between taps sets the timer back to 0. Filling
  // starts once it has run for more than 5 seconds.
  FeverStartTimer = now - LastClickTime < FeverFillThreshold ? FeverStartTimer + Clock::FrameTime() : 0;
  FeverStartedFilling = FeverStartTimer > kFastTappingSeconds;
}

void CharacterController::StartFever(float time) {
  const bool wasRunning = FeverStarted;
  ResetFever();
  FeverStarted = true;
  Fever = kFull;
  FeverTimer = time;
  // Starting again during a fever only refills the meter and sets the new time. Going on would
  // claim the second hand and add the speed twice. The flag is read first because ResetFever
  // clears it.
  if (wasRunning) return;

  SoundManager::instance->PlayFeverMusic();
  SoundManager::instance->PlayAirHornSound();
  for (const Handle<SceneObject>& effect : FeverTransforms) effect->Show();
  animator->SetBool("Dancing", true);
  Hands.front().avaible = true;
  ClaimSecondHand();
  ExtraTap += kExtraSpeed;
}

void CharacterController::StopFever() {
  if (!FeverStarted) return;
  SoundManager::instance->StopFeverMusic();
  animator->SetBool("Dancing", false);
  for (const Handle<SceneObject>& effect : FeverTransforms) effect->Hide();
  ResetFever();
  LastFeverTime = Clock::GameTime();
  ReleaseSecondHand();
  ExtraTap -= kExtraSpeed;
  MiniPopupManager::Instance->ShowFeverPopup();
}

void CharacterController::ResetFever() {
  Fever = 0;
  FeverStarted = false;
  FeverStartedFilling = false;
  FeverStartTimer = 0;
}

}  // namespace brawnik
