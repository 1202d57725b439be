/*
 * Plays whole sessions of a simulated game and checks the shop by what a player can press, read
 * and see. A scenario sets the level, money and remote values, a Playtest runs it, and the results
 * are read back from the widgets, the game's state and the reported events. The helpers reach the
 * live game through its global instances, so a Playtest has to exist before they are called. Game
 * time moves as the tests run it, so several of them let frames pass before they read a text.
 */
#include "core/shop/shop.h"

#include <gmock/gmock.h>

#include "core/items/map.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "screens/format/kilo_formatter.h"
#include "screens/hub/ui_manager.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::ElementsAre;

ItemGroup& LiftObjects() { return GameManager::instance->CurrentMap->ItemGroup; }
ItemGroup& Hats() { return *GameManager::instance->GetItemGroup("Hats"); }
Shop& TheShop() { return *UIManager::instance->Shop; }
// Positions count from zero, and the object equipped at level n is the one at position n, so at
// level 1 the next one for sale is number 2.
std::string TileOf(int position) { return LiftObjects().At(position)->Id + " Tile"; }

void OpenShop(Playtest& game) {
  game.Run(1);
  game.Press("Shop");
}

void PickHat(Playtest& game, const std::string& hat) {
  OpenShop(game);
  game.Press("HatsTab");
  // The tile may lie outside the window, so it is scrolled into view before it is pressed.
  TheShop().ScrollRect->ScrollTo(*game.Find(hat + " Tile").Get<ui::Widget>());
  game.Press(hat + " Tile");
}

TEST(Shop, SellsTheNextObjectOnlyForItsFullPriceAndThenUnlocksTheTileAfterIt) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1)};
  const double cost = LiftObjects().At(2)->GetCost();
  // One unit short of the price, so the buy button has to refuse.
  game.Game().SetTotalCurrency(cost - 1);
  OpenShop(game);
  game.Press(TileOf(2));
  EXPECT_FALSE(game.CanPress("ShopBuy"));
  EXPECT_FALSE(game.CanPress(TileOf(3)));
  EXPECT_TRUE(game.IsDisplayed(TileOf(3) + "/Locked"));

  // The 5 beyond the price is what the purchase must leave, and the frames let the open page take
  // up the new sum before the button is pressed.
  game.Game().SetTotalCurrency(cost + 5);
  game.Frames();
  game.Press("ShopBuy");
  EXPECT_EQ(game.Text("Money"), "5");
  EXPECT_EQ(GameManager::Level(), 2);
  EXPECT_TRUE(game.IsDisplayed(TileOf(2) + "/Equipped"));
  EXPECT_TRUE(game.IsDisplayed(TileOf(1) + "/Owned"));
  EXPECT_TRUE(game.IsDisplayed("AlreadyEquipped"));
  EXPECT_TRUE(game.CanPress(TileOf(3)));
  // The event carries the level that the purchase led to, 2, and not the level 1 at which the
  // button was pressed.
  EXPECT_THAT(Tolvane::RecentEvents().Details("ItemBought_Shop"), ElementsAre("level 2, Type: Currency"));
}

// The tiles that the window shows: the first, how many, and how many of them it cuts off at either edge.
std::tuple<int, int, int> TilesInView(const Playtest& game) {
  const Rect window = TheShop().ScrollRect->ScreenRect();
  int first = -1, count = 0, cut = 0;
  for (int position = 0; position < std::ssize(LiftObjects().items); ++position) {
    const Rect tile = game.Find(TileOf(position)).Get<ui::Widget>()->ScreenRect();
    // Half a pixel of tolerance at both edges keeps rounding from counting a tile that merely
    // touches the window, and below from calling a flush tile cut off.
    if (tile.min.y >= window.max.y - 0.5f || tile.max.y <= window.min.y + 0.5f) continue;
    // Stays -1 when no tile is in view, so an empty window cannot pass for one that starts at
    // position 0.
    if (first < 0) first = position;
    ++count;
    if (tile.max.y > window.max.y + 0.5f || tile.min.y < window.min.y - 0.5f) ++cut;
  }
  return {first, count, cut};
}

// The equipped object's row comes at the top of the window, and no row is cut off under the tabs or above the
// description, however tall the window is and wherever the list ends.
TEST(Shop, OpensOnTheEquippedRowWithNoRowCutOff) {
  struct Case {
    int level;
    glm::ivec2 screen;
    int first, count;
  };
  // The 93 objects make 31 rows of three, of which the window on a 720 x 1280 screen holds three.
  const Case cases[] = {
      {1, {720, 1280}, 0, 9},    {40, {720, 1280}, 39, 9}, {40, {720, 1680}, 39, 12},
      {40, {960, 1280}, 40, 12}, {92, {720, 1280}, 84, 9}, {88, {720, 1280}, 84, 9},
  };
  // Level 40 lies in the row 39 to 41, so that row comes first. The wider screen fits four in a
  // row, which makes 40 the start of a row and three rows 12 tiles. Levels 88 and 92 lie too near
  // the end of the list to come to the top: the last three rows, 84 to 92, fill the window.
  for (const Case& test : cases) {
    Scenario scenario = ReturningPlayer().Undisturbed().AtLevel(test.level);
    scenario.screen = test.screen;
    Playtest game{scenario};
    OpenShop(game);
    game.Run(1);
    EXPECT_EQ(TilesInView(game), std::make_tuple(test.first, test.count, 0))
        << test.level << " on " << test.screen.x << " x " << test.screen.y;
  }
}

TEST(Shop, EquipsAnOwnedObjectForFree) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(40).WithMoney(7)};
  OpenShop(game);
  game.Press(TileOf(39));
  game.Press("Equip");
  EXPECT_EQ(game.Text("Money"), "7");
  game.Press("ShopPageClose");
  EXPECT_EQ(game.Text("CurrentItemName"), LiftObjects().At(39)->Id);
}

TEST(Shop, AnObjectOwnedOutOfTurnIsNotLockedAway) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1)};
  // Positions 2 and 3 are still unowned, so by order alone tile 4 would be locked; owning it has
  // to count for more.
  LiftObjects().At(4)->SetUnlocked(true);
  OpenShop(game);
  EXPECT_TRUE(game.CanPress(TileOf(4)));
}

// The tiles are made while the page is still hidden, so what they show must follow what happened since.
TEST(Shop, TilesMadeAheadShowThePricesAndLocksOfWhenTheShopIsOpened) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1)};
  game.Run(2);
  // Find throws when there is no such tile, so this proves that the tiles exist before the price
  // and the lock are changed under them.
  ASSERT_NO_THROW(game.Find(TileOf(3)));
  GameManager::instance->ItemCostMultiplier = 3;
  // With 2 owned, the next object for sale moves from 2 to 3, and the first locked one from 3 to
  // 4.
  LiftObjects().At(2)->SetUnlocked(true);
  game.Press("Shop");
  EXPECT_TRUE(game.IsDisplayed(TileOf(2) + "/Owned"));
  EXPECT_TRUE(game.CanPress(TileOf(3)));
  EXPECT_EQ(game.Text(TileOf(3) + "/Price/Text"), KiloFormatter::numStr(LiftObjects().At(3)->GetCost()));
  EXPECT_EQ(LiftObjects().At(3)->GetCost(), 3 * LiftObjects().At(3)->Cost);
  EXPECT_TRUE(game.IsDisplayed(TileOf(4) + "/Locked"));
  EXPECT_EQ(game.Find(TileOf(3) + "/Icon").Get<ui::Image>()->sprite, LiftObjects().At(3)->IconSprite);

  game.Press("HatsTab");
  const Unlockable& hat = *Hats().At(1);
  EXPECT_EQ(game.Text(hat.Id + " Tile/Price/Text"), KiloFormatter::numStr(hat.GetCost()));
}

// Tiles are made ahead shortly after the start; a shop opened before that keeps the tab it shows.
TEST(Shop, OneOpenedBeforeItsTilesAreMadeAheadKeepsItsTab) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1)};
  // Short enough that the tiles are not yet made; the two seconds after the press then span the
  // moment when that would happen.
  game.Run(0.2);
  game.Press("Shop");
  game.Run(2);
  EXPECT_TRUE(game.IsDisplayed(TileOf(1)));
  EXPECT_FALSE(game.IsDisplayed(Hats().At(1)->Id + " Tile"));
  EXPECT_TRUE(game.CanPress(TileOf(2)));
}

TEST(Shop, KeepsItsTabsAndTapsOnItDoNotLift) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1).WithoutIdleLifts()};
  OpenShop(game);
  // Ends on the hats, closes and opens again, so the page must come back on the tab it was left
  // on, with two openings reported.
  for (const char* button : {"HatsTab", "LiftObjectsTab", "HatsTab", "ShopPageClose", "Shop"}) game.Press(button);
  // The tiles of both tabs live in one container and are hidden rather than removed, so the sum
  // also shows that switching back and forth makes no tile twice.
  EXPECT_EQ(TheShop().ShopContainer->Children().size(), LiftObjects().items.size() + Hats().items.size());
  EXPECT_TRUE(game.IsDisplayed("Cap Tile"));
  EXPECT_FALSE(game.IsDisplayed(TileOf(0)));
  EXPECT_EQ(Tolvane::RecentEvents().Count("Shop_Page_Opened"), 2);
  EXPECT_EQ(Tolvane::RecentEvents().Details("Shop_Page_Changed").back(), "level 1, Page: Hats");

  // The shop is still open here, and idle lifts are off, so any muscle gained could come from
  // these taps alone.
  game.TapFor(2);
  EXPECT_EQ(game.Player().Muscle(), 0);
}

TEST(Shop, AThreeAdHatCountsOnlyFinishedAdsAndRemembersThemOverARestart) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1).WithRemote("FreeButtonText", "GRATIS")};
  PickHat(game, "Beanie");
  game.Frames();
  // A hat that one ad pays for shows the remote text, while one that needs several shows its
  // count, as the crown does below.
  EXPECT_EQ(game.Text("ShopWatchAd"), "GRATIS");
  TheShop().ScrollRect->ScrollTo(*game.Find("Crown Tile").Get<ui::Widget>());
  game.Press("Crown Tile");
  EXPECT_FALSE(game.IsDisplayed("ShopBuy"));
  EXPECT_TRUE(game.IsDisplayed("Crown Tile/Reward"));
  // Two of the four ads are finished, the skipped and the failed one add nothing, so the count is
  // 2 of 3.
  for (const auto playAd : {WatchAd, SkipAd, FailAd, WatchAd}) playAd(game, "ShopWatchAd");
  game.Frames();
  EXPECT_EQ(game.Text("ShopWatchAd"), "2/3");

  game.Restart();
  PickHat(game, "Crown");
  // The third finished ad counts on top of the two stored before the restart; it unlocks the hat
  // and puts it on.
  WatchAd(game, "ShopWatchAd");
  game.Frames();
  EXPECT_EQ(Hats().SellectedItem->Id, "Crown");
  EXPECT_FALSE(game.IsDisplayed("ShopWatchAd"));
}

TEST(Hats, ShowTheHairOnlyWhereTheHatSaysSoAndNoHatLeavesNothingOnTheHead) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1).WithMoney(1000)};
  // Both lambdas look the player up anew at each call, so they still work after the restart has
  // replaced the game.
  const auto head = [] { return GameManager::Player().HeadCustomizationParent->Children().size(); };
  const auto hair = [] { return GameManager::Player().SellectedGender->Hair->IsShown(); };
  const auto take = [&game](const std::string& hat, const std::string& button) {
    TheShop().ScrollRect->ScrollTo(*game.Find(hat + " Tile").Get<ui::Widget>());
    game.Press(hat + " Tile");
    game.Press(button);
    game.Frames(2);
  };
  struct Step {
    std::string hat, button;
    std::size_t models;
    bool hair;
  };
  // The cap is bought once and later equipped as owned. Taking no hat in between has to clear the
  // model of the hat before it, and each change leaves one model at most.
  const Step steps[] = {{"Cap", "ShopBuy", 1, false},
                        {"Party Hat", "ShopBuy", 1, true},
                        {"No Hat", "Equip", 0, true},
                        {"Cap", "Equip", 1, false}};
  OpenShop(game);
  game.Press("HatsTab");
  for (const Step& step : steps) {
    take(step.hat, step.button);
    EXPECT_EQ(Hats().SellectedItem->Id, step.hat);
    EXPECT_EQ(head(), step.models) << step.hat;
    EXPECT_EQ(hair(), step.hair) << step.hat;
  }

  game.Restart();
  EXPECT_EQ(head(), 1u) << "the hat is worn again";
  EXPECT_FALSE(hair());
}

TEST(Shop, CopesWithAMissingGroupAndWithOneThatHasNoSelection) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1)};
  OpenShop(game);
  // No group has this name, so the page has neither tiles nor a description to show.
  TheShop().ChangePage("Shoes");
  game.Frames();
  EXPECT_FALSE(game.IsDisplayed("DescriptionBox"));
  EXPECT_FALSE(game.IsDisplayed(TileOf(0)));

  // Without a selection there is nothing to describe until a tile is pressed.
  Hats().SellectedItem.reset();
  game.Press("HatsTab");
  EXPECT_FALSE(game.IsDisplayed("DescriptionBox"));
  game.Press("Cap Tile");
  EXPECT_EQ(game.Text("DescribedName"), "Cap");
}

TEST(ItemPanels, OfferTheNextObjectForAnAdFromTheRewardedLevelOn) {
  Playtest game{ReturningPlayer().Undisturbed().AtLevel(1).WithMoney(1e6)};
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("WatchAdForNext"));
  // The purchase leads from level 1, where no ad is offered, to level 2, where one is. The ad then
  // gives object 3, and the panels move on to 4 and 5.
  game.Press("BuyNext");
  WatchAd(game, "WatchAdForNext");
  game.Frames();
  EXPECT_EQ(game.Text("CurrentItemName"), LiftObjects().At(3)->Id);
  EXPECT_EQ(game.Text("NextItemName"), LiftObjects().At(4)->Id);
  EXPECT_EQ(game.Text("SecondNextItemName"), LiftObjects().At(5)->Id);
}

}  // namespace
}  // namespace brawnik
