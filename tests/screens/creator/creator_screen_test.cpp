/*
 * Takes new players through the character creator, or past it when it is switched off, and checks
 * what reaches the store, the lifter and the billboard above him. Names are typed or put straight
 * into the field, and then accepted. The last test starts from a stored name instead, to see how
 * damaged bytes are read back.
 */
#include <gtest/gtest.h>

#include "core/character/character_controller.h"
#include "platform/storage/records.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "screens/creator/character_creator.h"
#include "screens/creator/username.h"
#include "screens/paint/skin.h"
#include "services/sdk/tolvane.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

// The last button pressed decides, so Girl and then Boy stores gender 0. A name left empty is
// stored as "Player", and quotes in a name come out escaped.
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
    // The game's own buttons stay away until the choice is accepted.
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
  // A record is written here too, but its name stays empty instead of becoming "Player".
  EXPECT_EQ(Store::GetText("PlayerInfo"), R"({"playerName":"","characterGender":0})");
}

// The field takes what a keyboard in any script types, up to its limit; a name that comes by another road, however long
// or odd, is kept as it came. Either way the billboard sets it within its box.
TEST(CreatorScreen, KeepsANameInAnyScriptAsTypedAndFitsItOnTheBillboard) {
  // The word and its space take 14 bytes in UTF-8, so 36 rounds give 504. The cut to 500 falls
  // after an "s" and so splits no two-byte letter.
  std::string long500;
  while (long500.size() < 500) long500 += "Ünterwäsche ";
  long500.resize(500);
  const struct {
    std::string name;
    bool typed;
  } cases[] = {
      {"Zoë Ångström", true},
      {"王小明", true},
      {"さくら", true},
      {"김민준", true},
      {"محمد علي", true},
      {"דוד כהן", true},
      {"अर्जुन शर्मा", true},
      {"สมชาย ใจดี", true},
      {"💪 Max 🔥", true},
      {long500, false},
      {"Tab\there\x01\x1B[31m\x7F", false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name.substr(0, 30));
    Playtest game{NewPlayer()};
    game.Press("CharacterCreator/Name");
    if (test.typed) {
      game.Type(test.name);
    } else {
      // Set directly, the text does not pass through typing and its limit.
      game.Find("CharacterCreator").Get<CharacterCreator>()->UsernameField->text = test.name;
    }
    game.Press("CharacterCreator/Accept");
    // Parsed rather than compared as text, so that it does not matter how the control characters
    // are escaped.
    PlayerInfo stored;
    ReadRecord(Store::GetText("PlayerInfo"), stored);
    EXPECT_EQ(stored.playerName, test.name);

    game.Frames(2);
    ui::Text& billboard = *game.Player().UsernameHeader->Text;
    EXPECT_EQ(billboard.text, test.name);
    // Glyph positions count from the middle of the billboard; one unit of leeway is allowed on
    // each side.
    const Rect box{-billboard.Size() / 2.f - 1.f, billboard.Size() / 2.f + 1.f};
    const ui::TextLayout& layout = billboard.Layout();
    // Without glyphs the loop below would pass without having checked a thing.
    ASSERT_FALSE(layout.glyphs.empty());
    for (const auto& glyph : layout.glyphs) EXPECT_TRUE(box.Contains(glyph.pen)) << glyph.pen.x;
  }
}

// Bytes that are not UTF-8 can only come from a damaged store: the rest of the name is kept, and no new one is asked
// for.
TEST(CreatorScreen, KeepsAStoredNameWithBytesThatAreNotText) {
  // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which "o" is not. So each
  // becomes one U+FFFD and the "o" survives.
  Playtest game{ReturningPlayer().WithStored("PlayerInfo", "{\"playerName\":\"Z\xFF\xC3o\",\"characterGender\":1}")};
  EXPECT_FALSE(game.IsDisplayed("CharacterCreator"));
  EXPECT_EQ(game.Player().UsernameHeader->Text->text, "Z\uFFFD\uFFFDo");
  EXPECT_EQ(game.Player().connectedChracter->playerInfo.characterGender, 1);
  // The record as a whole still counts as readable, so no copy is set aside.
  EXPECT_FALSE(Store::Has("PlayerInfo_Damaged"));
}

}  // namespace
}  // namespace brawnik
