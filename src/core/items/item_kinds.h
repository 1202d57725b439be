/*
 * Declares the kinds of item that add something to the common one. Each pairs its extra fields
 * with a MapJson that maps them and a JsonTypeName, whose part before the comma is what
 * Unlockable::MakeForJson matches to build the same class again.
 */
#pragma once

#include "core/items/unlockable.h"

namespace brawnik {

// A thing to lift.
class LiftObjectData : public Unlockable {
 public:
  // With the player's multiplier, whoever lifts it.
  int GetMuscleGain() const;
  std::string ShopDescription() const override;

  void MapJson(JsonMapper& json) override;
  std::string_view JsonTypeName() const override { return "LiftObjectData, Brawnik"; }
  void ReadDesign(JsonMapper& json) override;

  // The gain before the player's multiplier, which GetMuscleGain applies.
  int MuscleGain = 0;
};

// On every copy of a lift object's model.
class LiftObject : public Component {
 public:
  // The prefab that ReadDesign builds fills in HoldRot but leaves this as it is.
  Handle<LiftObjectData> ObjectInfo;
  Vec3 HoldRot;
};

class GeneticItemData : public Unlockable {
 public:
  std::string ShopDescription() const override;

  void MapJson(JsonMapper& json) override;
  std::string_view JsonTypeName() const override { return "GeneticItemData, Brawnik"; }

  int MaxMuscleCapacity = 0;
};

// A thing to wear.
class Customization : public Unlockable {
 public:
  enum class CustomizationType { Hat, Shirt, Pants, Shoes, Hair };

  void MapJson(JsonMapper& json) override;
  std::string_view JsonTypeName() const override { return "Customization, Brawnik"; }

  CustomizationType type = CustomizationType::Hat;
};

class Hat : public Customization {
 public:
  void MapJson(JsonMapper& json) override;
  std::string_view JsonTypeName() const override { return "Hat, Brawnik"; }

  bool isHairEnabled = false;
};

}  // namespace brawnik
