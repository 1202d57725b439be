/*
 * Follows the rating prompt from the level that brings it up to its closing, with low and high
 * ratings and with no answer at all.
 */
#include <gmock/gmock.h>

#include "platform/ui/image.h"
#include "services/game/rate_screen.h"
#include "services/game/sdk_manager.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The prompt needs both an unrated player and level 3 or more, so a test at level 2 starts just
// short of it.
Scenario UnratedAt(int level) {
  return ReturningPlayer().Undisturbed().AtLevel(level).WithStored("Rated", 0).WithRemote("ReviewLevel", "3");
}

TEST(ReviewPrompt, ComesOnceWhenTheLevelIsReachedEvenIfItIsNotAnswered) {
  Playtest game{UnratedAt(2).WithMoney(1e6)};
  game.Run(2);
  EXPECT_FALSE(game.IsDisplayed("RateUI"));
  game.Press("BuyNext");
  game.RunUntilDisplayed("RateUI", 1);
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, ElementsAre("RateScreen"));

  // Ends the run with the prompt unanswered. That it was shown must have been saved already, or it
  // would come back.
  game.Crash();
  game.Run(2);
  EXPECT_FALSE(game.IsDisplayed("RateUI"));
}

TEST(ReviewPrompt, ThreeStarsCloseItAndASecondChoiceIsIgnored) {
  Playtest game{UnratedAt(5)};
  game.Run(1);
  game.Press("Star3");
  // The first choice stands: five stars would lead to the store, and the fourth star would be lit.
  game.Press("Star5");
  game.Run(1);
  EXPECT_FALSE(game.IsDisplayed("StoreReview"));
  EXPECT_FALSE(game.IsDisplayed("RateUI"));
  EXPECT_EQ(game.Find("Star3/Light").Get<ui::Image>()->fill, 1);
  EXPECT_EQ(game.Find("Star4/Light").Get<ui::Image>()->fill, 0);
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, IsEmpty());
}

TEST(ReviewPrompt, FourStarsLeadToTheStoreAndItClosesAfterThat) {
  Playtest game{UnratedAt(3)};
  game.Run(1);
  game.Press("Star4");
  // The prompt waits for the store's review to be closed, however long that takes, before it
  // finishes.
  game.Run(5);
  EXPECT_FALSE(RateScreen::instance->finished);
  game.Press("StoreReviewOk");
  game.Run(1);
  EXPECT_TRUE(RateScreen::instance->finished);
  EXPECT_TRUE(game.CanPress("Settings"));
}

}  // namespace
}  // namespace brawnik
