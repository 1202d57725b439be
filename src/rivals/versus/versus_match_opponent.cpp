/*
 * Finds the player an opponent and keeps it ready until the battle starts. Matchmaking reuses the
 * one in the ring or, after a short pretended search, adds one of the difficulty the history asks
 * for; AddEnemy records it and SpawnEnemy builds its character. ShowStats compares the two sides
 * on the match screen, and DismissEnemy clears the ring on closing. All of it turns on
 * currentEnemyStat, which points into the history and is null when there is no opponent.
 */
#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/animation/animator.h"
#include "platform/runtime/random.h"
#include "platform/scene/material.h"
#include "rivals/versus/versus_match.h"
#include "screens/format/decimal_text.h"
#include "screens/format/kilo_formatter.h"
#include "screens/services/atlas_manager.h"

namespace brawnik {
namespace {

// Question marks while there is nobody. The gain is what a lift of the fight pays, with the player's earning.
void ShowSide(const CharacterController* lifter, Color color, ui::Text& gain, ui::Text& speed, ui::Image& icon) {
  // Null both without a lifter and for one with empty hands; the latter still shows its speed.
  const LiftObjectData* const held = lifter ? lifter->HeldObject() : nullptr;
  gain.text = held ? KiloFormatter::numStr(held->GetMuscleGain()) : "?";
  speed.text = lifter ? DecimalText(lifter->LiftUpgrade->Value(), 2) + " SEC" : "?";
  gain.color = speed.color = color;
  icon.sprite = held ? AtlasManager::Instance().GetSprite(held->IconSprite) : "";
}

}  // namespace

CharacterController* VersusMatch::Enemy() const {
  return currentEnemyStat ? currentEnemyStat->InstancedCharacter.Get() : nullptr;
}

Routine VersusMatch::Matchmaking() {
  // A rematch, or an opponent left before its battle, is still here and needs no search.
  if (!Enemy()) {
    MatchingSilhouette->Show();
    co_await Seconds(Random::Range(1.f, 3.f));
    const Difficulty difficulty = history_.NextDifficulty(hardPlayerPerXLevel);
    currentEnemyStat = difficulty == Difficulty::Hard     ? &GetHardEnemy()
                       : difficulty == Difficulty::Medium ? &GetMediumEnemy()
                                                          : &GetEasyEnemy();
    MatchingSilhouette->Hide();
  }
  Enemy()->Object().PlaceAt(*SpawnPointEnemy);
  Enemy()->SetMuscle(1);
  Enemy()->GrowAtOnce();
  Enemy()->RestoreHands();
  Enemy()->animator->Fire("Idle");
  // Enabled only now, as StartBattle needs an opponent.
  FightButton->interactable = true;

  // CloseVersusMatch clears the flag too, and does so before it may dismiss the opponent, which
  // KeepBothWeak dereferences unchecked.
  while (GameManager::instance->blockClicks) {
    KeepBothWeak();
    co_await NextFrame();
  }
}

VersusMatchEnemyStat& VersusMatch::AddEnemy(Difficulty difficulty, int objectsAhead) {
  const ItemGroup& objects = GameManager::instance->CurrentMap->ItemGroup;
  const int last = static_cast<int>(objects.items.size()) - 1;
  // The opponent lifts the object one before, at or one after the player's selected one, kept
  // within the list. With ten objects and the last selected, hard asks for position 10 and gets 9;
  // with the first selected, easy gets 0. The list must not be empty, or the clamp's upper bound
  // falls below its lower one.
  const int position = std::clamp(objects.PositionOf(*objects.SellectedItem) + objectsAhead, 0, last);
  auto& enemies = history_.PastEnemyStats;
  // The id is the size before the entry is added, so the first is 0. Growing the vector can move
  // its entries, which is why Matchmaking takes its pointer from the reference returned here.
  enemies.push_back({.matchID = static_cast<int>(enemies.size()),
                     .difficulty = difficulty,
                     .HoldingObject = objects.items[position]->Id});
  SpawnEnemy(enemies.back());
  return enemies.back();
}

void VersusMatch::SpawnEnemy(VersusMatchEnemyStat& stat) {
  const GameManager& game = *GameManager::instance;
  // Made under the spawn point, where DismissEnemy later destroys it as a child.
  CharacterController& enemy = game.CharacterPrefab.Make(*SpawnPointEnemy);
  stat.InstancedCharacter = enemy;
  const int gender = Random::Range(0, 2);
  enemy.LoadPlayer({FakeUsernames.empty() ? "" : Random::Pick(FakeUsernames), gender}, false, nullptr);
  enemy.DressMaterial().tint = Random::Pick(EnemyColors);
  // In the fight, its clicks come from BotBehaviour.
  enemy.IdleClickEnabled = false;

  // It stands on the other side, so it lifts with the other arm.
  std::ranges::reverse(enemy.Hands);
  enemy.RestoreHands();
  // Must follow the reversal, which decides which hand is the front one.
  enemy.ChangeLiftObject(dynamic_cast<LiftObjectData*>(game.CurrentMap->ItemGroup.Find(stat.HoldingObject)),
                         enemy.Hands.front());
}

void VersusMatch::ShowStats() {
  Color player = MediumColor, enemy = MediumColor;
  // An easy opponent gives the player the advantage colour and a hard one the disadvantage colour.
  // A medium one, or nobody yet, leaves both sides neutral.
  if (Enemy() && currentEnemyStat->difficulty != Difficulty::Medium) {
    const bool easy = currentEnemyStat->difficulty == Difficulty::Easy;
    player = easy ? AdvantageColor : DisadvantageColor;
    enemy = easy ? DisadvantageColor : AdvantageColor;
  }
  ShowSide(&GameManager::Player(), player, *PlayerInfo.PlayerMuscleText, *PlayerInfo.PlayerClickSpeedText,
           *_playerItemImage);
  ShowSide(Enemy(), enemy, *PlayerInfo.EnemyMuscleText, *PlayerInfo.EnemyClickSpeedText, *_enemyItemImage);
}

void VersusMatch::KeepBothWeak() {
  // Called each frame until the first tap, so that muscle gained before then does not count in the
  // fight. Needs an opponent in the ring.
  GameManager::Player().BorrowMuscle(1);
  Enemy()->SetMuscle(1);
}

// One that has not fought yet waits for the next opening.
void VersusMatch::DismissEnemy() {
  if (Enemy() && !currentEnemyStat->played) return;
  SpawnPointEnemy->DestroyChildren();
  // Only the pointer is cleared; the entry stays in the history for NextDifficulty.
  currentEnemyStat = nullptr;
}

}  // namespace brawnik
