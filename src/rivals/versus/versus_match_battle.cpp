/*
 * Runs the fight from the press of the Fight button to the win or lose screen. LiftBattle waits
 * for the first tap, counts the timer down while it places the fighters each frame, and ends in
 * EndBattle; BotBehaviour clicks for the opponent alongside it. EndBattle picks Win or Lose and
 * stores the history. The prize lives in TotalGainedMuscle and grantedMuscle_, which
 * CloseVersusMatch settles, also after the doubling ad.
 */
#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/shop/current_item_ui.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/device/haptics.h"
#include "platform/device/touch_input.h"
#include "platform/runtime/callback.h"
#include "platform/runtime/runtime.h"
#include "rivals/offers/rewarded_button.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_button.h"
#include "rivals/powerups/powerup_manager.h"
#include "rivals/versus/versus_match.h"
#include "screens/format/kilo_formatter.h"
#include "screens/hub/ui_manager.h"
#include "screens/tutorial/onboard_ui.h"
#include "services/game/remote_wait.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr float kReachInUnscaledRing = 2.8f;
constexpr float kRingFloorHeight = 1.6f;

}  // namespace

void VersusMatch::StartBattle() {
  // LiftBattle hides the match screen first, so a second press of the button cannot start a second
  // battle.
  if (Enemy() && MatchScreen->IsShown()) Start(LiftBattle());
}

Routine VersusMatch::LiftBattle() {
  const UIManager& hub = *UIManager::instance;
  hub.OnboardUI->Object().Show();
  Tolvane::Event("VersusStarted", GameManager::Level());
  MatchScreen->Hide();
  Background->Hide();
  CurrentItemUI->SetItem(*GameManager::Player().InstanciedLiftObject);

  const int seconds = remote_wait::GetInt("VersusMatchTime", 45);
  timer = static_cast<float>(seconds);
  timerText->text = std::to_string(seconds);
  ClickToStart->Show();
  BattleScreen->Show();
  hub.PowerupButtonHolder->Show();
  // From here on, leaving dismisses the opponent instead of keeping it for the next opening.
  currentEnemyStat->played = true;
  // This ends the loop in Matchmaking that kept both muscles at 1, so the loop below takes that
  // over until the first tap.
  GameManager::instance->blockClicks = false;

  // A quick press of Fight begins and ends within this frame, and is not the first tap.
  do {
    KeepBothWeak();
    co_await NextFrame();
  } while (!Service<TouchInput>().PointerPressed());
  BeginFight();

  while (timer > 0) {
    timer -= Clock::FrameTime();
    timerText->text = std::to_string(Saturate<int>(timer));
    PlaceFighters();
    co_await NextFrame();
  }
  EndBattle();
}

void VersusMatch::BeginFight() {
  UIManager::instance->OnboardUI->Object().Hide();
  const CharacterController& player = GameManager::Player();
  player.CameraCenter->SetPosition(Mix(player.CameraCenter->Position(), Enemy()->CameraCenter->Position(), 0.5f));
  // A rematch comes here without the camera having been restored, so the offset kept from the
  // first fight must not be overwritten by the fight's own.
  if (!cameraOffsetBefore_) cameraOffsetBefore_ = player.CameraPosition->LocalPosition();
  player.CameraPosition->SetLocalPosition(player.camDirection * fightCameraDistance);
  // Resumed only now, so that the rematch's boost loses no time while the player waits to tap.
  ResumeBoosts();
  vcam->Hide();
  ClickToStart->Hide();
  Start(BotBehaviour());
}

// Shoulder to shoulder, however they grow.
void VersusMatch::PlaceFighters() {
  CharacterController& player = GameManager::Player();
  const auto reach = [](const CharacterController& lifter) {
    return Vec3{lifter.LocalRadius * lifter.Object().LocalScale().x, 0, 0};
  };
  // Fitted first, because it moves the stage and with it the spawn points that the centre is taken
  // from.
  FitRing(std::max(reach(player).x, reach(*Enemy()).x));
  const Vec3 center = Mix(SpawnPointPlayer->Position(), SpawnPointEnemy->Position(), 0.5f);
  // Each stands its own reach from the centre, so they touch there whatever their sizes. With
  // reaches 2 and 3 they stand at -2 and +3, and the camera aims at +0.5, midway between the two.
  player.Object().SetPosition(center - reach(player));
  Enemy()->Object().SetPosition(center + reach(*Enemy()));

  const Vec3 between = Mix(player.Object().Position(), Enemy()->Object().Position(), 0.5f);
  player.CameraCenter->SetPosition({between.x, player.CameraCenter->Position().y, between.z});
}

// The ring grows with the fighters, and its floor rises to stay above the scenery.
void VersusMatch::FitRing(float reach) {
  // A reach up to 2.8 keeps the scale at 1; a reach of 5.6 doubles it and lifts the floor from 1.6
  // to 3.2.
  const float scale = std::max(reach / kReachInUnscaledRing, 1.f);
  Ring->SetLocalScale(scale);
  Stage->SetLocalPosition({0, kRingFloorHeight * scale, 0});
}

Routine VersusMatch::BotBehaviour() {
  while (timer > 0) {
    // Waits out the current lift, on the same front hand that SpawnEnemy gives the object to.
    co_await Until([this] { return !Enemy()->IsLifting(Enemy()->Hands.front()); });
    // A miss costs only the short pause below and another roll. At a chance of 60, a click takes
    // about 2.5 rolls on average, so roughly 0.19 seconds of hesitation per lift.
    const bool misses = Random::Range(0, 100) < MissChance();
    co_await Seconds(Random::Range(0.05f, 0.1f));
    if (!misses) Enemy()->Click(false);
  }
}

int VersusMatch::MissChance() const {
  switch (currentEnemyStat->difficulty) {
    case Difficulty::Easy:
      return easyPlayerMissClickChance;
    case Difficulty::Medium:
      return mediumPlayerMissClickChance;
    case Difficulty::Hard:
      return hardPlayerMissClickChance;
  }
  return 0;
}

void VersusMatch::EndBattle() {
  const float playerMuscle = GameManager::Player().Muscle();
  TotalGainedMuscle = playerMuscle + Enemy()->Muscle();
  RematchPowerup->Object().Hide();
  GameManager::instance->blockClicks = true;
  UIManager::instance->PowerupButtonHolder->Hide();
  BattleScreen->Hide();
  StopRoutines();
  // Written before Lose clears the total, so both outcomes show what the two lifted together.
  for (const Handle<ui::Text>& text : GainingTexts) text->text = KiloFormatter::numStr(TotalGainedMuscle);

  // Strictly greater, so 50 against 50 is lost. The result is stored below and feeds the next
  // choice of difficulty.
  currentEnemyStat->winByPlayer = playerMuscle > Enemy()->Muscle();
  if (currentEnemyStat->winByPlayer) {
    Win();
  } else {
    Lose();
  }
  SaveVersusMatchStats();
}

void VersusMatch::Win() {
  Tolvane::Event("VersusWin", GameManager::Level());
  // Remembered as already paid, so that closing does not pay it a second time.
  grantedMuscle_ = TotalGainedMuscle;
  GameManager::Player().GainAside(grantedMuscle_);
  WinMultiplierText->text = KiloFormatter::numStr(2.0 * TotalGainedMuscle);
  WinScreen->Show();
  ShowOutcome(GameManager::Player(), *Enemy());
}

void VersusMatch::Lose() {
  // Leaves CloseVersusMatch nothing to pay out.
  TotalGainedMuscle = 0;
  Tolvane::Event("VersusFail", GameManager::Level());
  LoseScreen->Show();

  std::vector<PowerupEntry> known = PowerupManager::instance->Powerups;
  // Only boosts that have had their first offer can come with a rematch. If none has, the rematch
  // button stays hidden, as EndBattle left it.
  std::erase_if(known, [](const PowerupEntry& entry) { return !entry->popupShowed; });
  // The button hides while its boost runs, as a lost rematch's own still does, so another is offered where there is
  // one.
  std::vector<PowerupEntry> idle = known;
  std::erase_if(idle,
                [](const PowerupEntry& entry) { return entry->workingPowerup && entry->workingPowerup->Timer > 0; });
  // If every known boost is still running, the choice falls back to all the known ones.
  if (!idle.empty()) known = std::move(idle);
  if (!known.empty()) {
    RematchPowerup->ConnectedPowerup = Random::Pick(known);
    RematchPowerup->Object().Show();
  }
  ShowOutcome(*Enemy(), GameManager::Player());
}

void VersusMatch::ShowOutcome(CharacterController& winner, CharacterController& loser) {
  winner.RestHands();
  loser.RestHands();
  winner.animator->Fire("Victory");
  loser.animator->Fire("Lose");
  // The confetti goes to whoever won, the opponent included.
  winconfetti.Make(winner.Object());
}

void VersusMatch::SetWinButtonsInteractable(bool interactable) {
  WinMultiplierButton->button->interactable = winReturnHomeButton->interactable = interactable;
}

void VersusMatch::MultiplyWinMuscle() {
  // Keeps the player from going home or asking for a second ad while this one is pending; every
  // result enables both buttons again.
  SetWinButtonsInteractable(false);
  const auto onResult = [this](AdResult result) {
    SetWinButtonsInteractable(true);
    // The result may come when the win screen is no longer up, and then there is no prize left to
    // double.
    if (result != AdResult::Success || !WinScreen->IsVisible()) return;
    // The first half was granted in Win: 50 becomes 100, and closing pays the remaining 50.
    TotalGainedMuscle *= 2;
    for (const Handle<ui::Text>& text : GainingTexts) {
      if (text->IsActive()) tween::Punch(text->Object(), 0.5f, 0.5f, 1, 0.5f);
    }
    Haptics::Play(HapticPreset::Success);
    CloseVersusMatch();
  };
  SDKManager::instance->RequestRewardedAd("VersusWinMuscleMultiply", WhileAlive(*this, onResult),
                                          RewardedAdCategory::Booster);
}

}  // namespace brawnik
