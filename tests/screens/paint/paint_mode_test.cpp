/*
 * Paints on the lifter in the studio and checks single texture points before and after. The tests
 * enter the studio, stroke or press at places on the body, and compare Seen() with the brush's
 * blue or with the bare skin noted beforehand. Others leave, restart or crash, to see that the
 * studio hands back the muscle, camera, fever and ads as they were.
 */
#include "paint_fixture.h"
#include "platform/device/touch_input.h"
#include "platform/storage/store.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/slider.h"
#include "services/game/sdk_manager.h"

namespace brawnik::painting {
namespace {

TEST(PaintMode, AFastStrokeIsUnbrokenAndCanBeErasedUndoneAndCleared) {
  Playtest game{Painter()};
  Enter(game);
  // Looked up and sampled before the first stroke, since the bare colours cannot be read
  // afterwards.
  const Vec2 forehead = SkinAt(kForehead - Vec3{0, 0.07f, 0}), belly = SkinAt(kBelly);
  const Pixel bareForehead = Seen(forehead), bareBelly = Seen(belly);
  EXPECT_FALSE(game.CanPress("Undo"));

  Stroke(game, {0, 5, 0.4f}, {0, 2.7f, 0.5f}, 1);
  // Samples every 0.1 along the stroke, so that a gap between two touch points would show.
  for (float y = 2.8f; y < 4.9f; y += 0.1f) EXPECT_EQ(Seen(SkinAround({0, y, 0.5f}, 0.125f).front()), kBlue) << y;
  EXPECT_EQ(Seen(forehead), bareForehead);

  game.Press("ToolsTab");
  game.Press("Eraser");
  game.PressAt(OnScreen(kBelly));
  EXPECT_EQ(Seen(belly), bareBelly);
  // The eraser took away just the part under the finger.
  EXPECT_EQ(Seen(SkinAt(kChest)), kBlue);

  // Steps come back in reverse: first the erased spot is blue again, then the whole stroke goes.
  game.Press("Undo");
  EXPECT_EQ(Seen(belly), kBlue);
  game.Press("Undo");
  EXPECT_TRUE(ShowsTheWornSkin());
  game.Press("Redo");
  game.Press("ClearAll");
  EXPECT_TRUE(ShowsTheWornSkin());
  // Clearing is a step of its own, so a single undo brings the stroke back.
  game.Press("Undo");
  EXPECT_EQ(Seen(belly), kBlue);
}

TEST(PaintMode, AStrokeThatLeavesTheBodyDrawsNoLineToWhereItComesBack) {
  Playtest game{Painter()};
  Enter(game);
  const Vec3 leftHand{1.9f, 3.9f, 0.2f}, rightHand{-1.9f, 3.9f, 0.2f}, belowFeet{0, -4.5f, 0};
  // Halfway between the hands, where a straight line from one to the other would pass.
  const Vec2 belly = SkinAt({0, 3.9f, 0.5f});
  const Pixel bare = Seen(belly);

  TouchInput& input = Service<TouchInput>();
  input.FeedPress(OnScreen(leftHand));
  game.Frames();
  // Down from one hand until below the feet, across, and up to the other hand. The finger is never
  // lifted, so it stays one stroke although it leaves the body.
  const Vec3 path[] = {leftHand, leftHand + belowFeet, rightHand + belowFeet, rightHand};
  for (int leg = 1; leg < 4; ++leg) {
    for (int frame = 1; frame <= 10; ++frame) {
      // Ten small moves for each leg, with a frame after each so that the game sees them one by
      // one.
      input.FeedMove(OnScreen(Mix(path[leg - 1], path[leg], frame / 10.f)));
      game.Frames();
    }
  }
  input.FeedRelease(OnScreen(rightHand));
  game.Frames(2);
  EXPECT_EQ(Seen(belly), bare);
  EXPECT_EQ(Seen(SkinAt(leftHand)), kBlue);
  EXPECT_EQ(Seen(SkinAt(rightHand)), kBlue);

  game.Press("Undo");
  EXPECT_TRUE(ShowsTheWornSkin()) << "it was one stroke";
}

TEST(PaintMode, PaintCrossesTheSeamDownTheBackButStaysOnItsLeg) {
  Playtest game{Painter()};
  Enter(game);
  const ui::Widget& turn = *Manager().CameraRotateSlider;
  // Ends 50 pixels beyond the slider, which also leaves the camera turned to the back for the rest
  // of the test.
  game.Drag(turn.ScreenRect().Center(), turn.ScreenRect().max + Vec2{50, 0});
  game.Frames(2);
  EXPECT_TRUE(ShowsTheWornSkin()) << "a finger that slips off the slider paints nothing";

  const Vec3 back{0, 4, -0.4f}, leftCalf{0.42f, 1.1f, -0.2f}, rightCalf{-0.42f, 1.1f, -0.2f};
  const std::vector<Vec2> seam = SkinAround(back, 0.11f);
  // Makes sure that the place really lies on the seam: its corners are more than 0.4 of the
  // texture's width apart. Otherwise painting them would prove nothing.
  ASSERT_GT(std::ranges::max(seam, {}, &Vec2::x).x - std::ranges::min(seam, {}, &Vec2::x).x, 0.4f);
  game.Press("BrushTab");
  game.Press("Fat Brush");
  game.PressAt(OnScreen(back));
  // One press must reach both sides of the seam, however far apart they lie in the texture.
  for (const Vec2& uv : seam) EXPECT_EQ(Seen(uv), kBlue);

  game.PressAt(OnScreen(leftCalf));
  EXPECT_EQ(Seen(SkinAround(leftCalf, 0.2f).front()), kBlue);
  // The radius is wider here than on the painted calf, so that paint spilling over to the other
  // leg is caught at its edge too.
  for (const Vec2& uv : SkinAround(rightCalf, 0.4f)) EXPECT_NE(Seen(uv), kBlue);
}

TEST(PaintMode, AdsUnlockThePickerWhoseColourPaints) {
  Playtest game{Painter()};
  Enter(game);
  EXPECT_EQ(game.Text("Color Picker/AdsLeft"), "2 LEFT");
  WatchAd(game, "Color Picker");
  // An ad that is broken off does not count, so one is still left to watch.
  SkipAd(game, "Color Picker");
  EXPECT_EQ(game.Text("Color Picker/AdsLeft"), "1 LEFT");
  WatchAd(game, "Color Picker");

  game.Press("Color Picker");
  game.Run(0.5);
  const Rect picker = Manager().ColorPicker->ScreenRect();
  // Halfway along the lower edge and then past the far corner gives pure cyan: hue at half its
  // range, and the rest held at its end although the finger went further.
  game.PressAt({picker.Center().x, picker.min.y + 10});
  game.Drag(picker.Center(), picker.max + 30.f);
  game.Press("PickerDone");
  game.PressAt(OnScreen(kChest));
  EXPECT_EQ(Seen(SkinAt(kChest)), (Pixel{0, 255, 255}));

  game.Restart();
  Enter(game);
  EXPECT_TRUE(game.IsDisplayed("Color Picker/InUse"));
  EXPECT_FALSE(game.IsDisplayed("Color Picker/Locked"));
}

TEST(PaintMode, LeavingWithUnsavedWorkRemindsOnceAndGivesTheGameBack) {
  Playtest game{Painter().WithMuscle(9000)};
  Enter(game);
  const float muscle = Store::GetFloat("MuscleF");
  const ui::Widget& turn = *Manager().CameraRotateSlider;
  // Turns the camera first, so that the check of its rotation after leaving has something to undo.
  game.Drag(turn.ScreenRect().Center(), turn.ScreenRect().max + Vec2{50, 0});
  game.Press("PaintClose");
  EXPECT_TRUE(game.Game().inIdle) << "nothing was painted";
  EXPECT_EQ(game.Player().CameraCenter->LocalRotation(), Quat(1, 0, 0, 0)) << "the map is seen from the front again";

  Enter(game);
  EXPECT_FALSE(game.IsDisplayed("Sell"));
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, testing::ElementsAre("Paint"));
  game.PressAt(OnScreen(kChest));
  // The first answer goes back to the painting, so the reminder can be called up again; the second
  // leaves without saving.
  for (const char* answer : {"DontForgetToSaveClose", "NoThanks"}) {
    game.Press("PaintClose");
    // NoThanks is held back at first: it is absent after 1.8 seconds and must be there by 2.1.
    game.Run(1.8);
    EXPECT_FALSE(game.IsDisplayed("NoThanks"));
    game.Run(0.3);
    game.Press(answer);
  }
  EXPECT_EQ(Events("PaintScreenClosed"), 4);
  EXPECT_TRUE(ShowsTheWornSkin());
  EXPECT_THAT(SDKManager::instance->PauseInterstitialJobs, testing::IsEmpty());
  // The lifter has the size of his own 9000 muscle again, not that of the muscle lent to him in
  // the studio.
  EXPECT_GT(game.Player().Object().LocalScale().x, 2);
  game.TapFor(2);
  EXPECT_GT(game.Player().Muscle(), muscle);
  EXPECT_TRUE(game.CanPress("Sell"));
}

TEST(PaintMode, NoOfferOrAdComesUpAndAFeverGoesOnAfterwards) {
  Playtest game{ReturningPlayer().AtLevel(8).WithRemote("Garden_Data_V1", R"({"PowerupOffers": []})")};
  // Far shorter than the 200 seconds spent in the studio, so it can outlast them only if its time
  // stands still there.
  game.Player().StartFever(10);
  Enter(game);
  for (int second = 0; second < 200; ++second) {
    game.Run(1);
    ASSERT_TRUE(game.CanPress("PaintClose") && game.CanPress("Red Paint")) << second;
  }
  EXPECT_EQ(game.Player().Muscle(), 50);
  game.Press("PaintClose");
  EXPECT_TRUE(game.Player().FeverStarted);
  EXPECT_TRUE(game.Player().Hands[1].avaible);
}

TEST(PaintMode, TheBorrowedMuscleIsNeverStored) {
  // Without idle lifts the player's own muscle stays at exactly 7, and a stored 50 would stand
  // out.
  Playtest game{Painter().WithMuscle(7).WithoutIdleLifts()};
  for (const bool crash : {true, false}) {
    Enter(game);
    game.Run(1);
    EXPECT_EQ(game.Player().Muscle(), 50);
    crash ? game.Crash() : game.Restart();
    EXPECT_EQ(game.Player().Muscle(), 7);
    // The records are checked as well, since a loan that counted as a new best would stay there
    // for good.
    EXPECT_LE(Store::GetFloat("High_Score_Muscle"), 7);
    EXPECT_LE(Store::GetFloat("MaxMuscleF"), 7);
  }
}

}  // namespace
}  // namespace brawnik::painting
