/*
 * Turns a level into a price and a value, from a list if there is one and from a formula if not.
 * Prices and the public value readers start from PricedLevel, so a level above MaxLevel is read as
 * MaxLevel while UpgradeLevel stays as it is. Raise goes through SetLevel, which raises OnUpgrade
 * even when the level has not changed.
 */
#include "core/character/character_upgrade.h"

#include <algorithm>
#include <limits>

#include "platform/storage/json.h"

namespace brawnik {
namespace {

template <class T>
T EntryOrLast(const std::vector<T>& list, double level) {
  return list[std::min(Saturate<std::size_t>(level), list.size() - 1)];
}

}  // namespace

int CharacterUpgrade::PricedLevel() const { return std::clamp(UpgradeLevel, 0, std::max(MaxLevel, 0)); }

int CharacterUpgrade::Cost() const {
  const int level = PricedLevel();
  if (!Prices.empty()) return std::max(0, EntryOrLast(Prices, level));
  // StartCost / 2 divides whole numbers: a StartCost of 25 adds 12 a level, so level 3 costs 25 +
  // 36 = 61.
  return std::max(0, Saturate<int>(StartCost + static_cast<double>(level) * (StartCost / 2)));
}

float CharacterUpgrade::ValueAt(double level) const {
  if (!Values.empty()) return EntryOrLast(Values, level);
  return MaxLevel > 0 ? Mix(DefaultValue, MaxValue, static_cast<float>(level / MaxLevel)) : DefaultValue;
}

void CharacterUpgrade::Raise(int levels) {
  const long long raised = std::min(static_cast<long long>(UpgradeLevel) + levels, static_cast<long long>(MaxLevel));
  SetLevel(std::max<long long>(raised, UpgradeLevel));
}

void CharacterUpgrade::SetLevel(long long level) {
  UpgradeLevel = static_cast<int>(std::clamp<long long>(level, 0, std::numeric_limits<int>::max()));
  OnUpgrade();
}

bool CharacterUpgrade::HasOnlyPositiveValuesUpTo(float most) const {
  const auto fits = [most](float value) { return value > 0 && value <= most; };
  // Without a list the values lie on a straight line, so testing both ends covers the levels
  // between them.
  return Values.empty() ? fits(ValueAt(0)) && fits(ValueAt(MaxLevel)) : std::ranges::all_of(Values, fits);
}

void CharacterUpgrade::MapJson(JsonMapper& json) {
  json("UpgradeName", UpgradeName);
  json("UpgradeLevel", UpgradeLevel);
  json("MaxLevel", MaxLevel);
  json("DefaultValue", DefaultValue);
  json("MaxValue", MaxValue);
  json("StartCost", StartCost);
  json("Prices", Prices);
  json("Values", Values);
  if (json.Reading()) json("Icon", Icon);
}

}  // namespace brawnik
