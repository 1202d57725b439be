/*
 * Saves, loads, lists and shares painted skins, and checks the files and the store behind them.
 * WithSkins prepares a player whose list and picture files exist before the game starts; further
 * preparations then spoil some of them. Tests of loading count Manager().SavedSkins, which holds
 * the built-in skins first and the player's own after them. Several restart the game, because what
 * is worn now and what is loaded later can differ.
 */
#include "paint_fixture.h"
#include "platform/render/image_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "screens/paint/skin_ui_item.h"

namespace brawnik::painting {
namespace {

constexpr std::size_t kBuiltIn = 6;

std::filesystem::path File(const std::string& name) { return Service<DataFolder>().File(name); }
std::string WornId() { return Playtest::Player().SellectedSkin->Guid; }
// Pads the number to 12 digits, so Guid(7) ends in 000000000007.
std::string Guid(int number) { return fmt::format("00000000-0000-4000-8000-{:012}", number); }

// A player with these skins stored, each with its file.
Scenario WithSkins(const std::vector<std::string>& ids) {
  Scenario scenario = Painter();
  std::vector<Skin> skins;
  for (const std::string& id : ids) skins.push_back({.Guid = id});
  // The lambda runs after this function has returned, so it keeps its own copy of the ids.
  scenario.WithStored("SavedSkins", ToJson(skins)).preparations.push_back([ids] {
    for (const std::string& id : ids) WriteFile(File("Skins/" + id + ".jpg"), EncodeJpeg(Texture{8, 8, kBlue}, 100));
  });
  return scenario;
}

void Open(Playtest& game, std::string_view panel) {
  game.Press(panel);
  game.Run(0.4);
}

TEST(Skins, ASavedPaintingIsWornAtOnceAndAfterARestart) {
  Playtest game{Painter()};
  Enter(game);
  const Vec2 chest = SkinAt(kChest), belly = SkinAt(kBelly);
  game.PressAt(OnScreen(kChest));
  // Breaking off the ad saves nothing, so the list is still as long as at the start.
  SkipAd(game, "SavePaint");
  EXPECT_EQ(Manager().SavedSkins.size(), kBuiltIn);
  WatchAd(game, "SavePaint");
  game.Frames();
  EXPECT_TRUE(game.IsDisplayed("SkinSaved"));
  // What was saved is now the skin itself, and there is no step left to undo.
  EXPECT_FALSE(game.CanPress("Undo"));

  // Saving from the reminder also leaves the studio.
  game.PressAt(OnScreen(kBelly));
  EXPECT_EQ(Seen(belly), kBlue);
  Open(game, "PaintClose");
  WatchAd(game, "SaveAndClose");
  EXPECT_TRUE(game.Game().inIdle);
  EXPECT_EQ(Seen(belly), kBlue);

  game.Restart();
  // One skin from the save in the studio and one from the reminder.
  ASSERT_EQ(Manager().SavedSkins.size(), kBuiltIn + 2);
  EXPECT_EQ(game.Player().SellectedSkin, Manager().SavedSkins.back());
  EXPECT_EQ(game.Player().SellectedSkin->Creator, "Max");
  // The picture comes back from a lossy file, so its colour may be a little off.
  for (const Vec2& uv : {chest, belly}) EXPECT_NEAR(Seen(uv).r, kBlue.r, 6);
}

TEST(Skins, OneThatCannotBeWrittenIsNotAnnouncedAndThePaintingStays) {
  Playtest game{Painter()};
  // With a file of that name in the way the folder cannot be made, and writing the skin fails.
  WriteFile(File("Skins"), "a file where the folder should be");
  Enter(game);
  game.PressAt(OnScreen(kChest));
  WatchAd(game, "SavePaint");
  EXPECT_TRUE(game.IsDisplayed("SkinNotSaved"));
  EXPECT_FALSE(game.IsDisplayed("SkinSaved"));
  EXPECT_EQ(Manager().SavedSkins.size(), kBuiltIn);
  EXPECT_EQ(WornId(), "Boy");
  EXPECT_EQ(Seen(SkinAt(kChest)), kBlue);
  EXPECT_TRUE(game.CanPress("Undo"));
}

TEST(Skins, OnlyEntriesWithAGuidAndAPictureAreLoaded) {
  // Of the four just the last can load: the first id is not a GUID, the second loses its file and
  // the third gets one that is no picture. The third is also the one to be worn, so the player
  // falls back to "Boy".
  Scenario scenario = WithSkins({"../outside", Guid(1), Guid(2), Guid(3)}).WithStored("SkinId", Guid(2));
  // Added after the preparation that writes the files, which it needs to have run.
  scenario.preparations.push_back([] {
    std::filesystem::remove(File("Skins/" + Guid(1) + ".jpg"));
    WriteFile(File("Skins/" + Guid(2) + ".jpg"), "no picture");
  });
  Playtest game{scenario};
  ASSERT_EQ(Manager().SavedSkins.size(), kBuiltIn + 1);
  EXPECT_EQ(Manager().SavedSkins.back()->Guid, Guid(3));
  EXPECT_EQ(WornId(), "Boy");

  // A list that cannot be parsed at all leaves just the built-in skins, and its text is set aside.
  Store::SetText("SavedSkins", "[{");
  game.Restart();
  EXPECT_EQ(Manager().SavedSkins.size(), kBuiltIn);
  EXPECT_EQ(Store::GetText("SavedSkins_Damaged"), "[{");

  // A damaged entry costs only itself.
  const std::string oneDamaged =
      R"([{"CreatedTime": "soon"}, )" + ToJson(std::vector<Skin>{{.Guid = Guid(3)}}).substr(1);
  // Without its opening bracket the second list closes the first, so the text is one list with a
  // damaged entry before a good one.
  Store::SetText("SavedSkins", oneDamaged);
  game.Restart();
  ASSERT_EQ(Manager().SavedSkins.size(), kBuiltIn + 1);
  EXPECT_EQ(Manager().SavedSkins.back()->Guid, Guid(3));
  EXPECT_EQ(Store::GetText("SavedSkins_Damaged"), oneDamaged);
}

TEST(Skins, TheListPagesWearsAndRemoves) {
  // Seven skins and the six built-in ones make 13, at six to a page: two full pages and a third
  // with one.
  Playtest game{WithSkins({Guid(1), Guid(2), Guid(3), Guid(4), Guid(5), Guid(6), Guid(7)})};
  Enter(game);
  game.PressAt(OnScreen(kChest));
  Open(game, "Skins");
  EXPECT_FALSE(game.CanPress("PreviousPage"));
  // Called directly on a built-in skin, and it must do nothing: "Boy" is still the first.
  game.Find("Skin 1").Get<SkinUIItem>()->RemoveSkin();
  EXPECT_EQ(Manager().SavedSkins.front()->Guid, "Boy");

  game.Press("NextPage");
  game.Press("NextPage");
  EXPECT_FALSE(game.CanPress("NextPage"));
  EXPECT_FALSE(game.IsDisplayed("Skin 2"));
  game.Press("Skin 1");
  EXPECT_EQ(Store::GetText("SkinId"), Guid(7));
  EXPECT_EQ(Events("SkinChange"), 1);
  EXPECT_TRUE(game.IsDisplayed("Skin 1/Worn"));
  EXPECT_NEAR(Seen(SkinAt(kBelly)).r, kBlue.r, 6);
  // Putting on another skin drops the steps of the painting that was not saved.
  EXPECT_FALSE(Manager().UndoButton->interactable);

  game.Press("Skin 1/RemoveSkin");
  EXPECT_FALSE(game.CanPress("Skin 1"));
  // A removed skin stays on the lifter until the restart, and then "Boy" takes its place. Its
  // picture file is not deleted.
  EXPECT_EQ(WornId(), Guid(7));
  game.Restart();
  EXPECT_EQ(WornId(), "Boy");
  EXPECT_TRUE(std::filesystem::exists(File("Skins/" + Guid(7) + ".jpg")));
}

TEST(Sharing, WritesThePictureUnlessThePlayerCancels) {
  Scenario scenario = Painter().Drawn();
  scenario.settings.device = DeviceKind::Android;
  scenario.settings.storeLink = "https://example.com/brawnik";
  Playtest game{scenario};
  Enter(game);
  Stroke(game, kChest, kBelly);
  Open(game, "Share");
  game.Press("SharePicture");
  EXPECT_THAT(game.Text("ShareMessage"), testing::StartsWith("Look at my character!\nhttps://example.com/brawnik"));
  // Closing the sheet is a cancel, so no sharing is counted.
  game.Press("ShareSheetClose");
  EXPECT_EQ(Events("PaintWorkShared"), 0);

  // The name is taken now, so the next picture must go to "Image 2.png" and leave the earlier one
  // alone.
  WriteFile(File("Shared/Image.png"), "an earlier picture");
  game.Press("SharePicture");
  game.Press("ShareConfirm");
  EXPECT_THAT(game.Text("ShareMessage"), testing::HasSubstr(File("Shared/Image 2.png").string()));
  game.Press("ShareConfirm");
  EXPECT_EQ(Events("PaintWorkShared"), 1);
  EXPECT_FALSE(game.IsDisplayed("SharePanel"));

  const Texture picture = DecodeImage(ReadFile(File("Shared/Image 2.png"))).value();
  EXPECT_EQ(picture.Area(), (PixelRect{0, 0, 720, 720}));
  EXPECT_EQ(picture.At(0, 0), (Pixel{204, 204, 204}));
  // Counts pixels of one exact colour, so the logo must be drawn without blending over most of its
  // area.
  const auto logo = std::ranges::count(picture.Pixels(), Pixel::From(Color::Hex(0xffc629)));
  // Looks at the top 400 rows of 720. The brush has blue 240 and red 47, a gap of 193, so it stays
  // well above 120 even when somewhat shaded.
  const auto stroke =
      std::ranges::count_if(picture.Pixels().first(720 * 400), [](Pixel pixel) { return pixel.b > pixel.r + 120; });
  EXPECT_GT(logo, 3000);
  EXPECT_GT(stroke, 1000);
}

}  // namespace
}  // namespace brawnik::painting
