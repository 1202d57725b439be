/*
 * Starts games at chosen levels and changes what is unlocked, to see which buttons and next-item
 * panels the HUD then shows.
 */
#include <gtest/gtest.h>

#include "core/items/map.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// Looks the map up at each call, so it gives the list of the game that is running now.
ItemGroup& LiftObjects() { return GameManager::instance->CurrentMap->ItemGroup; }

TEST(HudButtons, ComeWithTheLevelsTheyWaitFor) {
  const char* const buttons[] = {"Shop", "Upgrades", "Paint", "Battle"};
  // Shop and upgrades from level 1, paint and battle from level 2.
  const std::pair<int, int> levelAndShown[] = {{0, 0}, {1, 2}, {2, 4}};
  for (const auto& [level, shown] : levelAndShown) {
    Playtest game{ReturningPlayer().Undisturbed().AtLevel(level)};
    game.Run(1);
    // The buttons stand in the order in which they come, so a count is enough: at level 1 the
    // first two show and the other two do not.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.IsDisplayed(buttons[i]), i < shown) << buttons[i] << " at " << level;
  }
}

TEST(NextItemPanels, GoOneByOneWhenTheObjectsRunOut) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1)};
  const auto& items = LiftObjects().items;
  // Leaves just the last object locked, so there is a next one but no second.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i]->SetUnlocked(true);
  game.Frames();
  EXPECT_EQ(game.Text("NextItemName"), items.back()->Id);
  EXPECT_FALSE(game.IsDisplayed("SecondNextItem"));

  items.back()->SetUnlocked(true);
  game.Frames();
  EXPECT_FALSE(game.IsDisplayed("NextItem"));
  EXPECT_FALSE(game.IsDisplayed("SecondNextItem"));
}

}  // namespace
}  // namespace brawnik
