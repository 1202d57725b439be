#pragma once

#include "platform/scene/component.h"

namespace brawnik {

class CharacterController;
class LiftObjectData;
struct GiantAIData;

// Keeps a giant on the player's heels: it lifts when the player pulls ahead, and drops back after a sale.
class GiantAIController : public Component {
 public:
  // `giantData` belongs to the GiantManager, which also owns the giant.
  void LoadGiant(LiftObjectData* liftObjectData, float targetMuscle, GiantAIData& giantData);
  void SetCharacterCountryFlag();

  void OnCheckPlayerMuscle();
  void OnCheckGiantMuscleCheck();
  void ResetGiantMuscle();
  Routine GiantSpeech();

 private:
  void OnShown() override;
  void OnHidden() override;

  Handle<CharacterController> myCharacterController, player_;
  GiantAIData* _myGiantData = nullptr;
  Running pendingReset_;
};

}  // namespace brawnik
