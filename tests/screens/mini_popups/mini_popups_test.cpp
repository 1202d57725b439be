/*
 * Follows the mini popup cards through their order, their timing and what they give. Most tests
 * shorten the delay and pause by remote configuration, then run the game until a card shows and
 * read it through Card(). The rewards are taken by watching an ad, and their time is checked just
 * before and just after it should end.
 */
#include <gmock/gmock.h>

#include "core/items/item_kinds.h"
#include "platform/storage/store.h"
#include "screens/hub/ui_manager.h"
#include "screens/mini_popups/mini_popup_manager.h"
#include "screens/mini_popups/mini_popup_ui.h"
#include "support/playtest/ads.h"

namespace brawnik {
namespace {

using testing::ElementsAre;

// Looked up at each call, because a restart may put another card in place of the one before.
MiniPopupUI& Card() { return *UIManager::instance->MiniPopupUI; }

Scenario WithPopups(int level) {
  Scenario scenario = ReturningPlayer().Undisturbed().AtLevel(level).WithRemote("MiniPopupEnabled", "true");
  // A sixteenth is exact in binary, so adding up frame times brings no rounding error into the
  // timing.
  scenario.frameSeconds = 1.0 / 16;
  return scenario;
}

Scenario WithQuickPopups(int level) {
  return WithPopups(level).WithRemote("MiniPopupDelay", "2").WithRemote("MiniPopupPause", "2");
}

// Lets that many cards come and go, and gives each as its id and variant.
std::vector<std::string> NextCards(Playtest& game, int count) {
  std::vector<std::string> cards;
  while (count-- > 0) {
    // The card is read while it is up, and then waited out, so that none is counted twice.
    game.RunUntilDisplayed("MiniPopup", 100);
    cards.push_back(Card().ConnectedPopup->PopupID + std::to_string(Card().ConnectedPopup->variant));
    game.RunUntil([&] { return !game.IsDisplayed("MiniPopup"); });
  }
  return cards;
}

TEST(MiniPopups, UnlockOnesComeFirstThenOneTimeOnesThenTheRestInTurn) {
  Playtest game{WithQuickPopups(10)};
  EXPECT_THAT(NextCards(game, 3), ElementsAre("TryNextObject0", "TryNextObject1", "FirstLiftSpeed0"));
  // The order goes on where it stopped: cards already shown are not offered again after the
  // restart.
  game.Restart();
  EXPECT_THAT(NextCards(game, 3), ElementsAre("FirstEarning0", "AutoTap0", "DoubleMuscle0"));

  // An ad that is broken off gives nothing and leaves the card open for another try.
  SkipAd(game, "TakeMiniPopup");
  EXPECT_EQ(game.Text("MiniPopupTime"), "Permanent");
  EXPECT_EQ(game.Player().LiftUpgrade->UpgradeLevel, 0);
  WatchAd(game, "TakeMiniPopup");
  // A second grab of the card that was just paid for must not raise the upgrade again; the level
  // is still 1 at the end.
  Card().OnGrab();
  game.Run(1);
  EXPECT_THAT(NextCards(game, 3), ElementsAre("AutoTap0", "DoubleMuscle0", "AutoTap0")) << "the taken one is spent";
  EXPECT_EQ(game.Player().LiftUpgrade->UpgradeLevel, 1);
}

TEST(MiniPopups, WaitWhileThePopupSlotIsFilled) {
  Playtest game{WithPopups(4)};
  const auto fillSlotFor = [&](double seconds) {
    // The scene's root serves as the popup, since all that matters here is that the slot is not
    // empty.
    UIManager::instance->SetShowingPopup(&Scene::Root());
    game.Run(seconds);
    UIManager::instance->SetShowingPopup(nullptr);
  };
  // The 20 seconds with the slot filled do not count towards the delay: after 47 free ones there
  // is still no card. With 3 more free seconds, and 60 filled, it is on show.
  fillSlotFor(20);
  game.Run(47);
  EXPECT_FALSE(game.IsDisplayed("MiniPopup"));
  game.Run(3);
  fillSlotFor(60);
  EXPECT_TRUE(game.IsDisplayed("MiniPopup"));
}

TEST(MiniPopups, LendAnObjectEvenWhenTheCardRunsOutDuringTheAd) {
  Playtest game{WithQuickPopups(4)};
  // Less than a second is left, so the card's time is up before the ad is over.
  game.RunUntil([] { return Card().ConnectedPopup && Card().PopupCloseTimer < 1; });
  EXPECT_EQ(game.Text("MiniPopupTime"), "20 SECONDS");
  WatchAd(game, "TakeMiniPopup");
  // 19 seconds in, object 9 is still on loan; at 21 the lifter has his own, number 4, back.
  game.Run(19);
  EXPECT_EQ(game.Player().HeldObject()->index, 9);
  game.Run(2);
  EXPECT_EQ(game.Player().HeldObject()->index, 4);
  EXPECT_EQ(GameManager::Level(), 4);
}

TEST(MiniPopups, ARemoteListReplacesTheBuiltInOneAndDamagedTextsDoNot) {
  // The stored text is cut off and the remote one has a number where the list should be, so the
  // built-in list stays in use.
  Playtest game{
      WithQuickPopups(4).WithStored("MiniPopupData", "{").WithRemote("MiniPopupData", R"({"MiniPopups": 3})")};
  EXPECT_THAT(NextCards(game, 1), ElementsAre("TryNextObject0"));
  EXPECT_EQ(Store::GetText("MiniPopupData_Damaged"), "{");

  // The first two entries give no card, which leaves the repeatable one to come again and again.
  game.scenario.WithRemote("MiniPopupData", R"({"MiniPopups": [{"PopupID": "Unknown"}, {"PopupID": "TryNextObject"},
      {"PopupID": "AutoTap", "PopupText": "Hi", "PopupShowTime": 1, "isRepeatable": true}]})");
  game.Restart();
  EXPECT_THAT(NextCards(game, 2), ElementsAre("AutoTap0", "AutoTap0"));
  EXPECT_EQ(Card().PopupName->text, "Hi");
}

TEST(MiniPopups, TheEndOfAFeverOffersAnotherEvenOverAClosingCard) {
  Playtest game{WithQuickPopups(4).WithRemote("rewarded_fever_time", "12")};
  // The moment when the card's time is up but its popup is still connected.
  game.RunUntil([] { return Card().ConnectedPopup && Card().PopupCloseTimer <= 0; });
  game.Player().StartFever(0.1f);
  game.Run(2);
  EXPECT_EQ(game.Text("MiniPopupTime"), "12 SECONDS");
  WatchAd(game, "TakeMiniPopup");
  // 11 seconds in, the 12-second fever still runs; at 13 it is over.
  game.Run(11);
  EXPECT_TRUE(game.Player().FeverStarted);
  game.Run(2);
  EXPECT_FALSE(game.Player().FeverStarted);
}

TEST(MiniPopups, NeitherComeNorRunOutUnseenInPaintModeOrABattle) {
  Playtest game{WithQuickPopups(10)};
  // Shorter than the delay of 2 seconds, so the studio opens before the first card has come.
  game.Run(0.5);
  game.Press("Paint");
  game.Run(60);
  EXPECT_FALSE(Card().Object().IsShown());
  game.Press("PaintClose");
  game.RunUntilDisplayed("MiniPopup");
  game.Press("Battle");
  game.Run(60);
  game.Press("LeaveBattle");
  // The card that was up before the battle is still the first one, so the 60 seconds did not use
  // it up.
  EXPECT_THAT(NextCards(game, 1), ElementsAre("TryNextObject0"));
}

}  // namespace
}  // namespace brawnik
