#pragma once

#include <string>
#include <vector>

#include "platform/runtime/signal.h"

namespace brawnik {

class JsonMapper;

// One of a character's three upgrades: its level, and what each level costs and is worth. Past the end of a list its
// last entry holds; without a list, prices and values follow a straight line.
//
// The level a player has bought is never taken away: the remote tables may lower MaxLevel for a while, and every
// purchase stores all three levels. A level above MaxLevel is kept as it is, and prices and values read it as MaxLevel.
class CharacterUpgrade : public Tracked {
 public:
  CharacterUpgrade() = default;

  int Cost() const;
  float Value() const { return ValueAt(PricedLevel()); }
  float NextValue() const { return ValueAt(PricedLevel() + 1.0); }
  bool IsAtMaxLevel() const { return UpgradeLevel >= MaxLevel; }
  // The level within 0..MaxLevel, which prices and values read.
  int PricedLevel() const;

  // Adds levels, stopping at MaxLevel but never going lower, and raises OnUpgrade.
  void Raise(int levels = 1);
  // Takes a stored level, of which a negative one counts as 0, and raises OnUpgrade.
  void SetLevel(long long level);

  bool HasOnlyPositiveValuesUpTo(float most) const;
  void MapJson(JsonMapper& json);

  std::string Icon;
  std::string UpgradeName;
  int UpgradeLevel = 0;
  int MaxLevel = 0;
  float DefaultValue = 0;
  float MaxValue = 0;
  int StartCost = 0;
  std::vector<int> Prices;
  std::vector<float> Values;
  Signal<> OnUpgrade;

 private:
  float ValueAt(double level) const;
};

}  // namespace brawnik
