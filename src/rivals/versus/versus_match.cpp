/*
 * Opens and closes the duel and keeps what must be undone between the two. ShowVersusMatch serves
 * first openings and rematches alike: it puts the idle screens away, sets the player's muscle to 1
 * and starts Matchmaking. CloseVersusMatch restores the hub, camera and muscle and pays what is
 * left of the prize. A rematch goes from the rewarded button through WaitForPowerup back to
 * ShowVersusMatch, without closing in between.
 */
#include "rivals/versus/versus_match.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/map.h"
#include "platform/animation/animator.h"
#include "platform/storage/records.h"
#include "platform/ui/canvas.h"
#include "rivals/giants/giant_manager.h"
#include "rivals/name_list.h"
#include "rivals/powerups/powerup.h"
#include "rivals/powerups/powerup_button.h"
#include "rivals/powerups/powerup_manager.h"
#include "screens/format/kilo_formatter.h"
#include "screens/hub/ui_manager.h"
#include "screens/tutorial/onboard_ui.h"
#include "services/game/remote_config_manager.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane.h"

namespace brawnik {
namespace {

constexpr char kPauseJob[] = "VersusMatch";
constexpr char kHistoryKey[] = "VersusMatchStats";

}  // namespace

void VersusMatch::SetUp() {
  // ShowVersusMatch calls this on each opening, but the signal must be connected just once, or one
  // grant would start several rematches.
  if (std::exchange(started, true)) return;
  FakeUsernames = SplitNames(fakeUsernames);
  hardPlayerPerXLevel = RemoteConfig::GetInt("HardPlayerPerXLevel", 3);
  RematchPowerup->Status.Connect(*this, [this](bool granted) { RematchPowerupStatus(granted); });
  if (!Store::GetText(kHistoryKey).empty()) LoadRecord(kHistoryKey, history_);
}

void VersusMatch::SaveVersusMatchStats() const { SaveRecord(kHistoryKey, history_); }

void VersusMatch::ShowVersusMatch() {
  GameManager& game = *GameManager::instance;
  UIManager& hub = *UIManager::instance;
  CharacterController& player = GameManager::Player();
  player.StopFever();
  player.ResetFever();
  // Also holds back a boost offer that is still waiting to appear, since ShowWhenDue asks for
  // inIdle.
  game.inIdle = false;
  Tolvane::Event("EnteredVersus", GameManager::Level());
  SetUp();

  hub.OnboardUI->Object().Hide();
  if (!Object().IsShown()) SDKManager::instance->AddPauseJob(kPauseJob);  // a rematch has it already
  // Matchmaking holds both muscles at 1 for as long as this stays set; LiftBattle clears it.
  game.blockClicks = true;
  ResetScreens();
  hub.PowerupButtonHolder->Hide();
  hub.IdleCanvas->SetEnabled(false);

  // Back to scale 1 before anyone is placed: the last fight may have enlarged the ring, and the
  // spawn points move with its floor.
  FitRing(0);
  player.Object().PlaceAt(*SpawnPointPlayer);
  hub.SetIdleLifting(false);
  player.BorrowMuscle(1);
  player.GrowAtOnce();
  player.RestoreHands();
  player.animator->Fire("Idle");

  Object().Show();
  PowerupManager::instance->RemoveAllPowerups();
  Start(Matchmaking());
}

void VersusMatch::ResetScreens() {
  for (const auto& shown : {vcam, MatchScreen, Background}) shown->Show();
  for (const auto& hidden : {WinScreen, LoseScreen, BattleScreen, MatchingSilhouette}) hidden->Hide();
  FightButton->interactable = false;
}

void VersusMatch::OnFrame() {
  PlayerMuscleText->text = KiloFormatter::numStr(GameManager::Player().Muscle());
  if (Enemy()) EnemyMuscleText->text = KiloFormatter::numStr(Enemy()->Muscle());
  // A boost that lent the player another object ends only after the opening.
  if (MatchScreen->IsShown()) ShowStats();
}

void VersusMatch::RematchPowerupStatus(bool granted) {
  if (granted) Start(WaitForPowerup());
}

// The button starts the boost in this frame. One that works at once is over by the next, and needs no pause.
Routine VersusMatch::WaitForPowerup() {
  co_await NextFrame();
  if (const Handle<Powerup> boost = RematchPowerup->ActivePowerup) {
    boost->pause = true;
    ActivePowerups.push_back(boost);
  }
  Rematch();
}

void VersusMatch::Rematch() {
  Tolvane::Event("rw_VersusRematchWithPowerup", GameManager::Level());
  // Marks the opponent as not yet fought, so that leaving before the new battle keeps it for the
  // next opening. Matchmaking finds it still in the ring and skips the search.
  currentEnemyStat->played = false;
  ShowVersusMatch();
}

void VersusMatch::CloseVersusMatch() {
  // A second call must do nothing, as the muscle and the pause job are handed back below.
  if (!Object().IsShown()) return;
  GameManager& game = *GameManager::instance;
  UIManager& hub = *UIManager::instance;
  game.inIdle = true;
  hub.PowerupButtonHolder->Show();
  hub.OnboardUI->Object().Show();
  RestoreCamera();
  SDKManager::instance->RemovePauseJob(kPauseJob);

  CharacterController& player = GameManager::Player();
  // Only the part not yet granted is passed on. A win of 50 was granted in full, so 50 - 50 = 0;
  // doubled by the ad it is 100 - 50 = 50; after a loss it is 0. Both fields are left at 0 for the
  // next duel.
  player.ReturnMuscle(std::exchange(TotalGainedMuscle, 0) - std::exchange(grantedMuscle_, 0));
  hub.SetIdleLifting(true);
  player.Object().PlaceAt(*game.CurrentMap->SpawnPoint);
  player.RestoreHands();
  player.animator->Fire("Idle");
  game.blockClicks = false;
  hub.IdleCanvas->SetEnabled(true);

  ResumeBoosts();
  DismissEnemy();
  Object().Hide();
  hub.inBattlePanel = false;
  if (RemoteConfigManager::Instance->isGiantRivalEnable) GiantManager::Instance->SetVisibleGiants(true);
}

// Also on leaving before the first tap, or the rematch's boost would last for good.
void VersusMatch::ResumeBoosts() {
  // Emptying the list means each boost is resumed once, and one that has ended meanwhile leaves a
  // null handle to skip.
  for (const Handle<Powerup>& boost : std::exchange(ActivePowerups, {})) {
    if (boost) boost->pause = false;
  }
}

void VersusMatch::RestoreCamera() {
  const CharacterController& player = GameManager::Player();
  player.CameraCenter->SetLocalPosition(player.CameraCenterDefaultPosition);
  // Set only once a fight has begun, so leaving earlier does not touch the offset. Clearing it
  // lets the next duel record a new one.
  if (cameraOffsetBefore_) player.CameraPosition->SetLocalPosition(*std::exchange(cameraOffsetBefore_, std::nullopt));
}

}  // namespace brawnik
