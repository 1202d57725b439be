/*
 * Plays the game at various screen sizes, player sizes and densities, and compares the rectangles
 * that widgets take up on the screen. Most loops collect or count what they really saw, and a
 * check at the end keeps a test from passing because nothing was in sight. A screen size has to be
 * set in the scenario before the Playtest is made from it.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "core/character/character_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/hud/declutter.h"
#include "screens/ads/banner_canvas.h"
#include "screens/creator/username.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// Displayed, and not faded out.
bool IsSeen(const SceneObject& object) {
  // Opacity is looked up through all the parents, since a faded parent hides a child whose own
  // opacity is not 0. Parents without a widget are passed over, but the object itself must have
  // one. Only an opacity of exactly 0 counts as faded out.
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    if (const auto* widget = each->Get<ui::Widget>(); widget && widget->opacity == 0) return false;
  }
  return object.Get<ui::Widget>()->IsDisplayed();
}

TEST(HudLayout, NoButtonLeavesTheScreenOrTouchesAnotherOnAnyShapeOfScreen) {
  for (const glm::ivec2& size : {glm::ivec2{720, 1280}, {450, 1050}, {1536, 2048}}) {
    Scenario start = ReturningPlayer().Undisturbed().AtLevel(10).WithRemote("ShowAllPowerupButtonsStartup", "true");
    start.screen = size;
    Playtest game{start};
    game.Run(2);

    const Rect screen{{}, size};
    std::vector<const ui::Button*> seen;
    for (const ui::Button* button : game.Find("IngameCanvas").GetAllBelow<ui::Button>()) {
      if (!button->IsDisplayed()) continue;
      SCOPED_TRACE(fmt::format("{} at {} x {}", button->Object().name, size.x, size.y));
      const Rect box = button->ScreenRect();
      EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
      // Comparing with the earlier buttons alone still covers each pair once.
      for (const ui::Button* other : seen) EXPECT_FALSE(Overlap(box, other->ScreenRect())) << other->Object().name;
      seen.push_back(button);
    }
    EXPECT_GE(seen.size(), 7u);
  }
}

TEST(HudLayout, MarkersKeepOffThePurseAndEachOtherAtEverySizeOfThePlayer) {
  Playtest game{ReturningPlayer().Undisturbed().WithRemote("giant_rivals_enable", "true")};
  std::set<const ui::Widget*> platesSeen;
  // Doubling from 10 gives 30 sizes, the last about 5.4e9.
  for (float muscle = 10; muscle < 1e10f; muscle *= 2) {
    game.Player().SetMuscle(muscle);
    game.Player().GrowAtOnce();
    game.Run(1.5);
    // The purse row comes first, and each visible marker joins the list after its check, so later
    // ones are held against all before them.
    std::vector<Rect> taken{game.Find("TopRow").Get<ui::Widget>()->ScreenRect()};
    for (const ui::Widget* marker : game.Find("Markers").GetAllBelow<ui::Widget>()) {
      const std::string& name = marker->Object().name;
      if ((name != "Plate" && name != "Sign" && name != "Tag") || !IsSeen(marker->Object())) continue;
      if (name == "Plate") platesSeen.insert(marker);
      const auto touches = [marker](const Rect& other) { return Overlap(marker->ScreenRect(), other); };
      EXPECT_TRUE(std::ranges::none_of(taken, touches)) << name << " at muscle " << muscle;
      taken.push_back(marker->ScreenRect());
    }
  }
  // The set spans all the sizes, so a plate has to be visible at just one of them to count.
  EXPECT_EQ(platesSeen.size(), 5u) << "a giant's name is never in sight";
}

// The best height sweeps across the name over the head each time the player grows back towards it.
TEST(HudLayout, ThePlayersNameGivesWayToTheHeightLinesThatCrossIt) {
  for (const glm::ivec2& size : {glm::ivec2{720, 1280}, {960, 1280}}) {
    Scenario start = ReturningPlayer().Undisturbed().WithoutIdleLifts().WithMuscle(300);
    start.screen = size;
    Playtest game{start};
    game.Run(1);
    const ui::Text& name = *game.Player().UsernameHeader->Text;
    const ui::Widget& best = *game.Find("BestHeight").Find("Tag")->Get<ui::Widget>();

    int crossings = 0;
    // Measured once, so that the line climbs in even steps from a fixed height.
    const float head = game.Player().HeadHeight();
    for (float above = 0.2f; above < 6; above += 0.2f) {
      SCOPED_TRACE(fmt::format("best height {} over the head at {} x {}", above, size.x, size.y));
      game.Player().SetMaxScoreHeight(head + above);
      game.Run(0.5);
      // Taken from the rectangles alone, whether or not the two are visible. So a crossing still
      // counts when the name has already given way, which is what the test wants to see.
      const bool touching = Overlap(*AreaOnScreen(name), best.ScreenRect());
      crossings += touching;
      EXPECT_FALSE(touching && IsSeen(name.Object()) && IsSeen(best.Object()));
    }
    EXPECT_GT(crossings, 0) << "the best height never reached the name";
    game.Player().SetMaxScoreHeight(head + 20);
    game.Run(0.5);
    EXPECT_TRUE(IsSeen(name.Object())) << "the name stays away once the line has passed";
  }
}

TEST(HudLayout, TheBannerStripFollowsTheScreensDensityAndFitsUnderTheItemPanels) {
  Playtest game{ReturningPlayer().Undisturbed()};
  EXPECT_LT(BannerCanvas::BannerAreaToPixel(), game.Find("NextItem").Get<ui::Widget>()->ScreenRect().min.y);
  // The strip is 0.375 of the density, with halves going to the even number: 164 gives 61.5 and so
  // 62, while 156 gives 58.5 and so 58.
  for (const auto& [dpi, pixels] : {std::pair{480, 180}, {164, 62}, {156, 58}, {0, 0}}) {
    Service<Display>().SetDpi(dpi);
    EXPECT_EQ(BannerCanvas::BannerAreaToPixel(), pixels) << dpi;
  }
}

}  // namespace
}  // namespace brawnik
