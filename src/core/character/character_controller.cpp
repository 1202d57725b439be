#include "core/character/character_controller.h"

#include <algorithm>
#include <limits>

#include "core/game/game_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "screens/creator/username.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

void CharacterController::OnCreate() {
  GetRemotes();
  _highScoreMuscle = Store::GetFloat("High_Score_Muscle");
  idleClickTime = RemoteConfig::GetFloat("idleClickTime", 3);
  LimitRotation = RemoteConfig::GetBool("LimitRotation", true);
}

void CharacterController::OnFrame() {
  const GameManager& game = *GameManager::instance;
  UpdateFever();
  UsernameHeader->Text->text = connectedChracter->playerInfo.playerName;
  if (!game.inPaint && HeadHeight() > _maxScoreHeight) {
    const Store::MayWait growing;
    SetMaxScoreHeight(HeadHeight());
  }
  ShapeBody();
  Grow(0.1f);
  // Blocked clicks stop the camera and the lifts, while the body above goes on growing.
  if (game.blockClicks) return;
  UpdateCamera();
  if (game.CharacterLoaded) LiftWhenDue();
}

void CharacterController::SetMuscle(float muscle) {
  // Negative values and NaN become 0, and infinity becomes the largest float.
  _muscle = muscle > 0 ? std::min(muscle, std::numeric_limits<float>::max()) : 0;
  if (!isPlayer) return;
  if (!muscleAside_) Store::SetFloat("MuscleF", _muscle);
  if (_muscle <= _highScoreMuscle) return;
  _highScoreMuscle = _muscle;
  Store::SetFloat("High_Score_Muscle", _muscle);
}

void CharacterController::SetMaxMuscle(double muscle) {
  _maxMuscle = muscle;
  if (isPlayer) Store::SetFloat("MaxMuscleF", static_cast<float>(muscle));
}

void CharacterController::SetMaxScoreHeight(float height) {
  _maxScoreHeight = height;
  if (isPlayer) Store::SetFloat("MaxScoreHeight", height);
}

void CharacterController::BorrowMuscle(float standIn) {
  if (!muscleAside_) muscleAside_ = _muscle;
  _muscle = standIn;
}

void CharacterController::ReturnMuscle(float gained) {
  SetMuscle(std::exchange(muscleAside_, std::nullopt).value_or(_muscle) + gained);
}

void CharacterController::GainAside(float gained) {
  const float standIn = _muscle;
  ReturnMuscle(gained);
  BorrowMuscle(standIn);
}

}  // namespace brawnik
