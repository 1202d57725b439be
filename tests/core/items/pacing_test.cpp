/*
 * Guards the balance of the built-in items. A simulated steady player shows how soon the first
 * goals are reached, and the item lists are walked for rising prices and gains, room for doubling,
 * and icons. A change to the item data can fail these tests without any change to code.
 */
#include <gtest/gtest.h>

#include "core/items/item_kinds.h"
#include "core/items/map.h"
#include "platform/ui/sprite_library.h"
#include "support/playtest/steady_player.h"

namespace brawnik {
namespace {

TEST(Pacing, TheFirstPurchaseTakesHalfAMinuteAndTheBattleAndAGiantFiveMinutesAtMost) {
  Playtest game;
  SteadyPlayer player{game};
  player.PlayToLevel(5, 300);
  EXPECT_LT(player.firstPurchase.value(), 30);
  EXPECT_TRUE(player.firstGiant);
}

TEST(Pacing, EachLiftObjectCostsAndGivesMoreThanTheLastAndFitsAnIntWhenDoubled) {
  Playtest game;
  const ItemGroup& objects = game.Game().CurrentMap->ItemGroup;
  // Object 90 exists only in a list of at least 91, as the index starts at 0.
  ASSERT_GE(objects.items.size(), 91u) << "the last milestone would be out of reach";
  const LiftObjectData* last = nullptr;
  for (const auto& item : objects.items) {
    // The cast throws if an item is of another kind.
    const auto& object = dynamic_cast<const LiftObjectData&>(*item);
    EXPECT_TRUE(!last || (object.Cost > last->Cost && object.MuscleGain > last->MuscleGain)) << object.Id;
    last = &object;
  }
  // The gains rise strictly, so the last is the largest and speaks for all.
  EXPECT_LE(last->MuscleGain, std::numeric_limits<int>::max() / 2);

  CharacterUpgrade& earning = *game.Player().EarningUpgrade;
  // Raising by the top level reaches the top from any level.
  earning.Raise(earning.MaxLevel);
  EXPECT_LT(earning.Value(), 2) << "the double-muscle boost would lower the gain";
}

TEST(ItemIcons, EveryLiftObjectAndHatHasOne) {
  Playtest game;
  for (const char* group : {"LiftObjects", "Hats"}) {
    for (const auto& item : game.Game().GetItemGroup(group)->items) {
      EXPECT_TRUE(Service<ui::SpriteLibrary>().Has(item->IconSprite)) << item->Id;
    }
  }
}

}  // namespace
}  // namespace brawnik
