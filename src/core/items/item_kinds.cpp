/*
 * Adds to each kind of item its own mapped fields, its shop text and, for lift objects, a prefab
 * that can be held. The MapJson and ReadDesign overrides call their base first, so the shared
 * fields come before the kind's own.
 */
#include "core/items/item_kinds.h"

#include <algorithm>

#include "core/character/character_controller.h"
#include "core/game/game_manager.h"
#include "platform/storage/json.h"

namespace brawnik {

int LiftObjectData::GetMuscleGain() const {
  // The product is taken in float and then saturated to an int: a gain of 10 with a multiplier of
  // 1.5 gives 15.
  return Saturate<int>(static_cast<float>(MuscleGain) * GameManager::Player().MuscleMultiplier);
}

std::string LiftObjectData::ShopDescription() const { return "Muscle Gain " + std::to_string(GetMuscleGain()); }

void LiftObjectData::MapJson(JsonMapper& json) {
  Unlockable::MapJson(json);
  json("MuscleGain", MuscleGain);
}

void LiftObjectData::ReadDesign(JsonMapper& json) {
  Unlockable::ReadDesign(json);
  // The base leaves Prefab empty when the design names no model.
  if (!Prefab) json.Fail("model", "is missing");
  Vec3 holdRot;
  json("HoldRot", holdRot);
  // The base's prefab is copied into the closure before this assignment replaces it.
  Prefab = [model = Prefab, holdRot](SceneObject& parent) -> SceneObject& {
    SceneObject& copy = model.Make(parent);
    copy.Add<LiftObject>().HoldRot = holdRot;
    return copy;
  };
}

std::string GeneticItemData::ShopDescription() const { return "Max Muscle : " + std::to_string(MaxMuscleCapacity); }

void GeneticItemData::MapJson(JsonMapper& json) {
  Unlockable::MapJson(json);
  json("MaxMuscleCapacity", MaxMuscleCapacity);
}

void Customization::MapJson(JsonMapper& json) {
  Unlockable::MapJson(json);
  json("type", type);
}

void Hat::MapJson(JsonMapper& json) {
  Customization::MapJson(json);
  json("isHairEnabled", isHairEnabled);
}

}  // namespace brawnik
