/*
 * Takes a lift from its trigger to its gain and looks after the hands and what they hold.
 * LiftWhenDue turns the idle timer or a touch into a Click, which picks a free hand and fires its
 * animation. Bicep books the gain, and AnimFinishEvent marks a hand as done so that it can be
 * picked again. The second hand copies the main hand's object and is governed by a count of
 * claims.
 */
#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "core/items/item_kinds.h"
#include "core/markers/dynamic_object_distance_manager.h"
#include "core/markers/extensions_methods.h"
#include "core/shop/current_item_ui.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/device/device_facts.h"
#include "platform/device/haptics.h"
#include "platform/device/touch_input.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/store.h"
#include "screens/hub/ui_manager.h"
#include "screens/sound/sound_manager.h"

namespace brawnik {
namespace {

// A hand may start again this far into its last lift.
constexpr float kNearlyLifted = 0.9f;

bool OneTouchBegan() {
  const auto touches = Service<TouchInput>().Touches();
  return touches.size() == 1 && touches.front().stage == Touch::Stage::Began;
}

}  // namespace

void CharacterController::LiftWhenDue() {
  if (idleClickTimer < idleClickTime) {
    idleClickTimer += Clock::FrameTime();
  } else {
    // The timer starts over even when idle clicks are off, so turning them on may still mean a
    // wait.
    idleClickTimer = 0;
    if (IdleClickEnabled) Click(false);
  }
  // Only the frame in which a single finger lands counts, so holding, dragging or pinching does
  // not lift.
  if (isPlayer && !zooming && OneTouchBegan() && !IsPointerOverGameObject()) Click(true);
}

void CharacterController::Click(bool byHand) {
  // A smaller upgrade value means a faster lift: 2 gives speed 0.5, or 5.5 with 5 of ExtraTap. It
  // is set even if no hand is free, so it also reaches lifts under way.
  animator->SetFloat("BicepSpeed", 1 / LiftUpgrade->Value() + ExtraTap);
  Hand* const hand = ChooseHand();
  if (!hand || GameManager::instance->blockClicks) return;

  // Cleared so that a mark left by the last lift does not make the hand look free during this one.
  hand->animationsFinished = false;
  lasthand = hand->AnimatorIndex;
  animator->Fire(hand->TriggerName);
  SoundManager::instance->PlayLiftSound();
  if (byHand) CountTapForFever();
}

bool CharacterController::IsLifting(const Hand& hand) const {
  return animator->IsInStateTagged(hand.AnimatorIndex, "Bicep");
}

CharacterController::Hand* CharacterController::ChooseHand() {
  std::vector<Hand*> free;
  for (Hand& hand : Hands) {
    if (!hand.avaible) continue;
    if (!IsLifting(hand) || hand.animationsFinished || animator->NormalizedTime(hand.AnimatorIndex) > kNearlyLifted) {
      free.push_back(&hand);
    }
  }
  if (free.size() < 2) return free.empty() ? nullptr : free.front();
  if (!lasthand) return Random::Pick(free);
  // Alternates the hands. With indices 1 and 2 free, a last lift by 1 picks the second entry, and
  // one by 2 picks the first.
  return free[free.front()->AnimatorIndex == *lasthand ? 1 : 0];
}

void CharacterController::Bicep() {
  if (!canGainMuscle) return;
  Haptics::Play(DeviceFacts::IsIPhone() ? HapticPreset::SoftImpact : HapticPreset::Selection);
  OnBicep();

  // Read after OnBicep, so if a handler swaps the held object, this lift already earns the new
  // one's gain.
  const int gain = GainPerLift();
  {
    const Store::MayWait lifting;
    SetMuscle(_muscle + static_cast<float>(gain));
    if (_maxMuscle < _muscle) SetMaxMuscle(_muscle);
  }
  UIManager::instance->ShowMuscleGain(gain, isPlayer);
  OnBicepAnimFinished();
}

void CharacterController::AnimFinishEvent(int handIndex) {
  // at() throws for an index outside Hands, which can come from an animation event's argument.
  Hands.at(handIndex).animationsFinished = true;
  // The labels are the player's: neither a giant's muscle nor that of a battle takes them away.
  if (isPlayer && GameManager::instance->inIdle) DynamicObjectDistanceManager::Instance->CheckLabels(_muscle);
}

LiftObjectData* CharacterController::HeldObject() const {
  return InstanciedLiftObject ? InstanciedLiftObject->ObjectInfo.Get() : nullptr;
}

int CharacterController::GainPerLift() const { return HeldObject() ? HeldObject()->GetMuscleGain() : 0; }

void CharacterController::ChangeLiftObject(LiftObjectData* liftObject, Hand& hand) {
  for (const auto& held : hand.HandPointNonParent->Children()) held->Hide();
  hand.HandPointNonParent->DestroyChildren();
  if (!liftObject) return;

  SceneObject& model = liftObject->Prefab.Make(*hand.HandPointNonParent);
  LiftObject& held = *model.Get<LiftObject>();
  held.ObjectInfo = liftObject;
  model.SetLocalAngles(held.HoldRot);
  tween::Punch(model, 0.5f, 0.5f, 1, 0.5f);
  // The second hand stops here, which ends the recursion below after one step. Only the main hand
  // sets InstanciedLiftObject and the item display.
  if (&hand != &Hands.front()) return;

  InstanciedLiftObject = held;
  if (isPlayer) UIManager::instance->currentItemUI->SetItem(held);
  if (Hands[1].avaible || secondHandClaims_ > 0) ChangeLiftObject(liftObject, Hands[1]);
}

void CharacterController::ClaimSecondHand() {
  ++secondHandClaims_;
  Hands[1].avaible = true;
  // With nothing in the main hand this passes null, which just empties the second hand.
  ChangeLiftObject(HeldObject(), Hands[1]);
}

void CharacterController::ReleaseSecondHand() {
  // With a fever and a boost both claiming, the first release goes from 2 to 1 and the hand lifts
  // on; the second empties it. The floor of 0 keeps a surplus release from cancelling out a later
  // claim.
  secondHandClaims_ = std::max(secondHandClaims_ - 1, 0);
  if (secondHandClaims_ > 0) return;
  Hands[1].avaible = false;
  ChangeLiftObject(nullptr, Hands[1]);
}

void CharacterController::RestHands() {
  // The claims are left alone, since RestoreHands works out the second hand's state from them.
  for (Hand& hand : Hands) hand.avaible = false;
}

void CharacterController::RestoreHands() {
  Hands[0].avaible = true;
  Hands[1].avaible = secondHandClaims_ > 0;
}

void CharacterController::OnLateFrame() {
  for (const Hand& hand : Hands) {
    // The share is 0 at weight 120 and 1 at weight -80, so the grip moves with the body's growth.
    // The held model is placed after this, as it follows HandPoint.
    hand.HandPoint->SetLocalPosition(ExtensionsMethods::LerpBetweenMultipleVectors(
        {hand.HandPointLower->LocalPosition(), hand.HandPointUpper->LocalPosition()}, (BodyShapeWeight - 120) / -200));
    hand.HandPointNonParent->PlaceAt(*hand.HandPoint);
    // With a maximum of 3, a hand scale of 0.4 counts as 1, 2 stays 2 and 5 counts as 3, before
    // the multiplier.
    hand.HandPointNonParent->SetLocalScale(ObjectSizeMultiplier *
                                           std::max(1.f, std::min(hand.HandPoint->Scale().x, MaxSizeOfObject)));
    animator->SetBool(hand.TriggerName + "_Avaible", hand.avaible);
  }
}

void CharacterController::ShowHeldObjects(bool shown) {
  for (const Hand& hand : Hands) {
    // The handle is null until LoadPlayer has made the object.
    if (hand.HandPointNonParent) hand.HandPointNonParent->SetShown(shown);
  }
}

void CharacterController::OnRemoved() {
  for (const Hand& hand : Hands) {
    // These objects hang from the scene root, not from the lifter, so they have to be destroyed
    // separately.
    if (hand.HandPointNonParent) hand.HandPointNonParent->Destroy();
  }
}

}  // namespace brawnik
