/*
 * Builds the starting state of a Playtest through chained calls. Stored values become
 * preparations, functions that run later and in the order they were added, once the app's store
 * exists. Remote values go into a map that is turned into text at each launch. In both, a later
 * call for the same key wins.
 */
#include "support/playtest/scenario.h"

#include <fmt/format.h>

#include "core/character/character.h"
#include "core/items/item_assets.h"
#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/storage/records.h"
#include "services/sdk/remote_config.h"

namespace brawnik {

Scenario NewPlayer() { return {}; }

Scenario ReturningPlayer() {
  return NewPlayer()
      .WithStored("PlayerInfo", ToJson(PlayerInfo{"Max", 0}))
      .WithStored("FirstStart", 1)
      .WithStored("Rated", 1)
      .WithStored("OnboardUpgradeDone", 1)
      .AtLevel(0);
}

Scenario& Scenario::WithMuscle(float muscle) {
  preparations.push_back([muscle] { Store::SetFloat("MuscleF", muscle); });
  return *this;
}

Scenario& Scenario::WithMoney(double money) { return WithStored("TotalCurrency", fmt::format("{}", money)); }

Scenario& Scenario::AtLevel(int level) {
  // AtLevel(3) unlocks positions 0 to 3 and selects 3. Each call builds a fresh save under the
  // same name, so AtLevel(3) after ReturningPlayer replaces its level 0 entirely.
  preparations.push_back([level] {
    MapRecord save{.MapName = LoadAsset<MapRecord>("data/map.json").MapName};
    save.ItemGroup.items = LoadItems<LiftObjectData>("data/lift_objects.json");
    for (int position = 0; position <= level; ++position) save.ItemGroup.items.at(position)->SetUnlocked(true);
    save.ItemGroup.SellectedItem = save.ItemGroup.items.at(level);
    SaveRecord(save.MapName + "_Save", save, {.typeNames = true});
  });
  return *this;
}

Scenario& Scenario::AsGirl() { return WithStored("PlayerInfo", ToJson(PlayerInfo{"Mia", 1})); }

Scenario& Scenario::WithStored(std::string key, std::string text) {
  // Captured by copy, because the function runs long after these parameters are gone.
  preparations.push_back([key, text] { Store::SetText(key, text); });
  return *this;
}

Scenario& Scenario::WithStored(std::string key, int value) {
  preparations.push_back([key, value] { Store::SetInt(key, value); });
  return *this;
}

Scenario& Scenario::WithRemote(std::string key, std::string value) {
  // Assignment replaces an earlier value, where insert would keep it; switching a feature back on
  // after Undisturbed depends on this.
  remote[std::move(key)] = std::move(value);
  return *this;
}

Scenario& Scenario::Undisturbed() {
  return WithRemote("ShowIntersitialsAfterLevel", "1000")
      .WithRemote("Garden_Data_V1", R"({"ObjectSkipOffers": [], "PowerupOffers": []})")
      .WithRemote("OfferSpawnCycleDelay", "-1")
      .WithRemote("MultipliedSellEnabled", "false")
      .WithRemote("ReviewLevel", "1000")
      .WithRemote("MiniPopupEnabled", "false")
      .WithRemote("giant_rivals_enable", "false")
      .WithRemote("GiftBoxesEnabled", "false");
}

Scenario& Scenario::Drawn() {
  drawn = true;
  return *this;
}

std::string Scenario::RemoteConfigText() const {
  ConfigResponse config;
  // Keys and values are parallel lists: the value at an index belongs to the key at the same
  // index, so both must grow together.
  for (const auto& [key, value] : remote) {
    config.data.keys.push_back(key);
    config.data.values.emplace_back(value);
  }
  return ToJson(config);
}

}  // namespace brawnik
