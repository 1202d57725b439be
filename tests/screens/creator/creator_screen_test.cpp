#include <gtest/gtest.h>

#include "platform/storage/store.h"
#include "screens/paint/skin.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

TEST(CreatorScreen, StoresWhatWasChosenAndDoesNotAskAgain) {
  const struct {
    std::string typed;
    std::vector<std::string> pressed;
    std::string stored, event;
  } cases[] = {
      {"", {"Girl", "Boy"}, R"({"playerName":"Player","characterGender":0})", "Gender_Male"},
      {"Zoë \"Z\"", {"Girl"}, R"({"playerName":"Zoë \"Z\"","characterGender":1})", "Gender_Female"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stored);
    Playtest game{NewPlayer()};
    EXPECT_FALSE(game.IsDisplayed("Sell"));
    game.Press("CharacterCreator/Name");
    game.Type(test.typed);
    for (const std::string& button : test.pressed) game.Press(button);
    EXPECT_TRUE(game.IsDisplayed(test.pressed.back() + "/Chosen"));

    const CharacterController& player = game.Player();
    EXPECT_EQ(player.SellectedSkin->Guid, player.SellectedGender->DefaultSkinId);
    game.Press("CharacterCreator/Accept");
    EXPECT_EQ(Store::GetText("PlayerInfo"), test.stored);
    EXPECT_FALSE(Store::Has("SkinId")) << "the default skin is not stored";
    EXPECT_EQ(Tolvane::RecentEvents().Count(test.event), 1);
    EXPECT_TRUE(game.IsDisplayed("Sell"));
    game.Restart();
    EXPECT_FALSE(game.IsDisplayed("CharacterCreator"));
  }
}

TEST(CreatorScreen, IsPassedOverWhenSwitchedOff) {
  Playtest game{NewPlayer().WithRemote("Character Creation Enabled", "false")};
  EXPECT_FALSE(game.IsDisplayed("CharacterCreator"));
  EXPECT_TRUE(game.IsDisplayed("Sell"));
  EXPECT_EQ(Store::GetText("PlayerInfo"), R"({"playerName":"","characterGender":0})");
}

}  // namespace
}  // namespace brawnik
