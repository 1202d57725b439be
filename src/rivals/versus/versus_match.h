#pragma once

#include <string>
#include <vector>

#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rivals/versus/versus_history.h"

namespace brawnik {

class CurrentItemUI;
class Powerup;
class PowerupButton;
class RewardedButton;

// What both sides bring to a battle.
struct LiftBattlePlayerInfo {
  Handle<ui::Text> PlayerMuscleText, EnemyMuscleText, PlayerClickSpeedText, EnemyClickSpeedText;
};

// The timed duel against a computer opponent. Both start from a muscle of 1, and the player, whose own muscle is put
// aside meanwhile, wins what both have lifted; a tie is a loss. The prize is the player's, and stored, from the frame
// the win is decided, so that a quit on the win screen loses nothing; the ad there adds the second half. Its object
// holds the ring and all its screens, and starts hidden.
class VersusMatch : public Component {
 public:
  using VersusMatchEnemyStat = brawnik::VersusMatchEnemyStat;
  using Difficulty = VersusMatchEnemyStat::Difficulty;

  // Opening and closing (versus_match.cpp)
  void ShowVersusMatch();
  void CloseVersusMatch();
  void Rematch();
  void RematchPowerupStatus(bool granted);

  // Matchmaking (versus_match_opponent.cpp). Each adds an opponent to the history and puts it in the ring.
  VersusMatchEnemyStat& GetEasyEnemy() { return AddEnemy(Difficulty::Easy, -1); }
  VersusMatchEnemyStat& GetMediumEnemy() { return AddEnemy(Difficulty::Medium, 0); }
  VersusMatchEnemyStat& GetHardEnemy() { return AddEnemy(Difficulty::Hard, 1); }
  // The opponent in the ring, or null.
  CharacterController* Enemy() const;

  // The battle (versus_match_battle.cpp)
  void StartBattle();
  void MultiplyWinMuscle();
  void SaveVersusMatchStats() const;

  Handle<SceneObject> MatchScreen, WinScreen, LoseScreen, BattleScreen, Background;
  Handle<SceneObject> MatchingSilhouette, ClickToStart, vcam;
  Handle<ui::Button> FightButton, winReturnHomeButton;
  Handle<RewardedButton> WinMultiplierButton;
  Handle<ui::Text> WinMultiplierText, timerText, PlayerMuscleText, EnemyMuscleText;
  std::vector<Handle<ui::Text>> GainingTexts;
  LiftBattlePlayerInfo PlayerInfo;
  Handle<ui::Image> _playerItemImage, _enemyItemImage;
  Handle<brawnik::CurrentItemUI> CurrentItemUI;
  Template<> winconfetti;
  Handle<PowerupButton> RematchPowerup;
  Handle<SceneObject> Stage;  // holds the ring and the two spawn points, which lie on its floor
  Handle<SceneObject> Ring, SpawnPointPlayer, SpawnPointEnemy;
  // How much further than usual the camera stands during the fight, to take in both.
  float fightCameraDistance = 1;

  Color AdvantageColor, MediumColor, DisadvantageColor;
  std::vector<Color> EnemyColors;
  std::string fakeUsernames;  // one a line

  int hardPlayerPerXLevel = 3;
  int easyPlayerMissClickChance = 60;  // in percent
  int mediumPlayerMissClickChance = 40;
  int hardPlayerMissClickChance = 20;

 private:
  void OnFrame() override;

  void SetUp();
  void ResetScreens();
  Routine WaitForPowerup();
  void ResumeBoosts();
  void RestoreCamera();

  Routine Matchmaking();
  VersusMatchEnemyStat& AddEnemy(Difficulty difficulty, int objectsAhead);
  void SpawnEnemy(VersusMatchEnemyStat& stat);
  void ShowStats();
  void KeepBothWeak();
  void DismissEnemy();

  Routine LiftBattle();
  void BeginFight();
  void PlaceFighters();
  void FitRing(float reach);
  Routine BotBehaviour();
  int MissChance() const;
  void EndBattle();
  void Win();
  void Lose();
  void SetWinButtonsInteractable(bool interactable);
  void ShowOutcome(CharacterController& winner, CharacterController& loser);

  std::vector<std::string> FakeUsernames;
  PastEnemtStats history_;
  VersusMatchEnemyStat* currentEnemyStat = nullptr;  // the last of the history, while there is an opponent
  std::vector<Handle<Powerup>> ActivePowerups;       // the rematch's boost, paused until the first tap
  float TotalGainedMuscle = 0;
  float grantedMuscle_ = 0;  // of TotalGainedMuscle, what the player already owns
  float timer = 0;
  bool started = false;
  std::optional<Vec3> cameraOffsetBefore_;
};

}  // namespace brawnik
