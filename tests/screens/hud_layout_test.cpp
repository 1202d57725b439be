/*
 * Measures the HUD on screen: the buttons on three shapes of screen, and the banner strip at
 * several densities.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "screens/ads/banner_canvas.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// The comparison is strict, so boxes that merely share an edge do not overlap: 0 to 10 and 10 to
// 20 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

TEST(HudLayout, NoButtonLeavesTheScreenOrTouchesAnotherOnAnyShapeOfScreen) {
  for (const glm::ivec2& size : {glm::ivec2{720, 1280}, {450, 1050}, {1536, 2048}}) {
    Scenario start = ReturningPlayer().Undisturbed().AtLevel(10).WithRemote("ShowAllPowerupButtonsStartup", "true");
    start.screen = size;
    Playtest game{start};
    game.Run(2);

    const Rect screen{{}, size};
    // Each button is compared with those before it, so each pair is tested once.
    std::vector<const ui::Button*> seen;
    for (const ui::Button* button : game.Find("IngameCanvas").GetAllBelow<ui::Button>()) {
      if (!button->IsDisplayed()) continue;
      SCOPED_TRACE(fmt::format("{} at {} x {}", button->Object().name, size.x, size.y));
      const Rect box = button->ScreenRect();
      EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
      for (const ui::Button* other : seen) EXPECT_FALSE(Overlap(box, other->ScreenRect())) << other->Object().name;
      seen.push_back(button);
    }
    // Guards against passing because hardly any button was on show.
    EXPECT_GE(seen.size(), 7u);
  }
}

TEST(HudLayout, TheBannerStripFollowsTheScreensDensityAndFitsUnderTheItemPanels) {
  Playtest game{ReturningPlayer().Undisturbed()};
  EXPECT_LT(BannerCanvas::BannerAreaToPixel(), game.Find("NextItem").Get<ui::Widget>()->ScreenRect().min.y);
  // The strip is 0.375 of the density, with halves rounded to the even number: 164 gives 61.5 and
  // so 62, while 156 gives 58.5 and so 58.
  for (const auto& [dpi, pixels] : {std::pair{480, 180}, {164, 62}, {156, 58}, {0, 0}}) {
    Service<Display>().SetDpi(dpi);
    EXPECT_EQ(BannerCanvas::BannerAreaToPixel(), pixels) << dpi;
  }
}

}  // namespace
}  // namespace brawnik
