/*
 * Runs one rival giant by listening to finished bicep animations on both sides. LoadGiant has to
 * run before those events arrive, since it binds the data that the handlers read. The player's
 * animations then decide whether and how fast the giant lifts, its own animations decide whether
 * it may still gain, and a muscle sale sends it back to its start. Hiding saves its muscle and
 * drops the connections, and showing makes them again.
 */
#include "rivals/giants/giant_ai_controller.h"

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/scene/mesh_view.h"
#include "platform/storage/store.h"
#include "rivals/giants/giant_manager.h"
#include "screens/paint/skin.h"

namespace brawnik {
namespace {

constexpr double kResetDelay = 1.5;
constexpr double kSpeechInterval = 5;

}  // namespace

// A giant that LoadGiant has not reached yet has no data, so no speech starts here; LoadGiant
// starts it instead.
void GiantAIController::OnShown() {
  myCharacterController = Object().Get<CharacterController>();
  player_ = GameManager::Player();
  player_->OnBicepAnimFinished.Connect(*this, [this] { OnCheckPlayerMuscle(); });
  myCharacterController->OnBicepAnimFinished.Connect(*this, [this] { OnCheckGiantMuscleCheck(); });
  GameManager::OnPlayerSoldMuscle.Connect(*this, [this] { ResetGiantMuscle(); });
  // A battle and paint mode hide the giants, which ends their routines.
  if (_myGiantData) Start(GiantSpeech());
}

void GiantAIController::OnHidden() {
  _myGiantData->lastMuscleValue = myCharacterController->Muscle();
  if (player_) player_->OnBicepAnimFinished.Disconnect(*this);
  myCharacterController->OnBicepAnimFinished.Disconnect(*this);
  GameManager::OnPlayerSoldMuscle.Disconnect(*this);
  myCharacterController->HideSpeechBubble(0);
}

void GiantAIController::LoadGiant(LiftObjectData* liftObjectData, float targetMuscle, GiantAIData& giantData) {
  _myGiantData = &giantData;
  // A defeat stored in an earlier run keeps the giant silent, because GiantSpeech then ends at its
  // first test.
  giantData.isDefeated = Store::GetInt(giantData.DefeatedKey()) == 1;

  CharacterController& giant = *myCharacterController;
  giant.SetMuscle(targetMuscle);
  giant.GrowAtOnce();
  giant.ChangeLiftObject(liftObjectData, giant.Hands.front());
  giant.MaxSizeOfObject = giantData.liftingObjectMaxScale;
  giant.idleClickTime = giantData.liftingSpeed;
  giant.HatCustomizationSellected(GameManager::instance->GetItemGroup("Hats")->At(giantData.hatID));
  giant.ApplySkin(giantData.skinId, false);
  if (const TextureRef& smaller = giant.SellectedSkin->distantTexture) giant.DressMaterial().texture = smaller;
  giant.IdleClickEnabled = false;
  Start(GiantSpeech());
}

void GiantAIController::SetCharacterCountryFlag() {
  myCharacterController->ShowCountryFlag(_myGiantData->countryFlagSprite);
}

// The defeat is tested once an interval, so a giant passed during the wait speaks no further line
// and the routine ends when it next wakes.
Routine GiantAIController::GiantSpeech() {
  while (!_myGiantData->isDefeated) {
    myCharacterController->ShowSpeechBuble(GiantManager::Instance->GetGiantText());
    co_await Seconds(kSpeechInterval);
  }
}

void GiantAIController::OnCheckPlayerMuscle() {
  const GiantAIData& data = *_myGiantData;
  CharacterController& giant = *myCharacterController;
  const float lead = player_->Muscle() - giant.Muscle();
  giant.IdleClickEnabled = lead >= data.liftStartingMuscleThreshold;
  if (!giant.IdleClickEnabled) return;
  // With thresholds of 10, 20 and 50 for lifting, fast and slow, a lead of 5 leaves it resting, 15
  // or 60 gives liftingSpeed, and 30 gives maxLiftingSpeed.
  const bool fast = lead >= data.liftFastMuscleThreshold && lead < data.liftSlowMuscleThreshold;
  giant.idleClickTime = fast ? data.maxLiftingSpeed : data.liftingSpeed;
}

void GiantAIController::OnCheckGiantMuscleCheck() {
  myCharacterController->canGainMuscle = myCharacterController->Muscle() < _myGiantData->maxMuscleValue;
}

// A second sale restarts the wait, so that the giant drops back only once. It does so even if it is hidden by then.
void GiantAIController::ResetGiantMuscle() {
  pendingReset_.Stop();
  pendingReset_ = After(kResetDelay, [this] {
    myCharacterController->SetMuscle(_myGiantData->startMuscle);
    // The cap may have cleared this flag, and a giant back at its start must be able to gain
    // again.
    myCharacterController->canGainMuscle = true;
  });
}

}  // namespace brawnik
