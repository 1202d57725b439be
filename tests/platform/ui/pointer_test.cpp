/*
 * Checks which widget a press, drag or wheel turn reaches and what it does there. The tests feed
 * input at screen points and let frames run so that it is handled; clicked buttons add their names
 * to one string, whose content shows both which buttons were hit and in what order. The scrolling
 * tests share a view with ten numbered rows, so the name that a click leaves also tells how far
 * the content had moved.
 */
#include <functional>

#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/stack.h"
#include "ui_fixture.h"

namespace brawnik::ui {
namespace {

using Pointer = UiFixture;

constexpr Vec2 kMiddle{360, 640};

// The first click reaches the front button. Switched off, that button still swallows the second
// click. With its outer canvas disabled the nested one goes too, and the third click passes
// through the decoration, which is not solid, to the back.
TEST_F(Pointer, ReachesOnlyTheTopmostSolidWidgetOfACanvasThatIsOn) {
  Canvas& popups = MakeCanvas(canvas, "Popups", 5);
  Button& front = AddButton(MakeCanvas(popups, "Inner", 6), "front ", Sized({100, 100}));
  AddButton(canvas, "back ", Sized({100, 100}));
  Make<Image>(canvas, "Decoration");

  Click(kMiddle);
  front.interactable = false;
  Click(kMiddle);
  popups.SetEnabled(false);
  Click(kMiddle);
  EXPECT_EQ(clicks, "front back ");
}

// Turned by 90 degrees, the bar is 20 wide and 200 high, so a point 80 to the side misses and one
// 80 above hits. At scale 0 it has no area, and the last click adds nothing.
TEST_F(Pointer, FollowsRotationAndScale) {
  SceneObject& bar = AddButton(canvas, "bar", Sized({200, 20})).Object();
  bar.SetLocalAngles({0, 0, 90});
  Click(kMiddle + Vec2{80, 0});
  EXPECT_EQ(clicks, "");
  Click(kMiddle + Vec2{0, 80});
  bar.SetLocalScale(0);
  Click(kMiddle);
  EXPECT_EQ(clicks, "bar");
}

TEST_F(Pointer, APressThatSlidesOffOrLosesItsButtonIsNoClick) {
  Button& button = AddButton(canvas, "button", Sized({100, 100}));
  Drag(kMiddle, {0, 0});
  Drag({0, 0}, kMiddle);
  input.FeedPress(kMiddle);
  runtime.Frames();
  button.Object().Destroy();
  input.FeedRelease(kMiddle);
  runtime.Frames(2);
  EXPECT_EQ(clicks, "");
}

TEST_F(Pointer, ASliderKeepsTheDragOrPassesThePressOn) {
  Slider& slider = Make<Slider>(AddButton(canvas, "switch", Sized({300, 100})), "Slider", Sized({240, 40}));
  // The drag ends 50 right of the centre on a travel of 200, so the value is 0.5 + 50 / 200 =
  // 0.75. It also ends 300 off the slider, which must keep hold of it all the same.
  Drag(kMiddle, kMiddle + Vec2{50, 300});
  EXPECT_FLOAT_EQ(slider.value, 0.75f);
  EXPECT_TRUE(Service<Canvases>().IsPointerOverUi());
  // A slider that is off lets the press through to the button it sits on, unlike a button that is
  // off, which swallows it.
  slider.interactable = false;
  Click(kMiddle);
  EXPECT_FLOAT_EQ(slider.value, 0.75f);
  EXPECT_EQ(clicks, "switch");
}

// The answer for a pointer that rests is kept, so each change must reach it.
TEST_F(Pointer, APressUnderAStillPointerLandsOnWhatIsThereNow) {
  Stack& stack = Make<Stack>(canvas, "Stack", Sized({100, 300}));
  Button& upper = AddButton(stack, "upper", Sized({100, 100}));
  AddButton(stack, "lower", Sized({100, 100}));
  Button& hidden = AddButton(canvas, "hidden", At(kCenter, {0, -100}, {100, 100}));
  hidden.Hide();
  Button& away = AddButton(canvas, "away", At(kTopLeft, {50, -50}, {100, 100}));
  Widget& cover = Make(canvas, "Cover", At(kCenter, {0, -75}, {100, 100}));
  const Vec2 point = kMiddle - Vec2{0, 75};
  // Each step starts from the state the last one left. The point lies 75 below the centre: hiding
  // the upper button moves the lower one off it, and resizing "away" to 20 leaves that button 90
  // to 110 below the centre, just past it.
  const struct {
    const char* change;
    std::function<void()> make;
    const char* lands;
  } changes[] = {
      {"none", [] {}, "lower"},
      {"the one above it is hidden", [&] { upper.Hide(); }, ""},
      {"and shown again", [&] { upper.Show(); }, "lower"},
      {"a hidden one is shown over it", [&] { hidden.Show(); }, "hidden"},
      {"a cover turns solid", [&] { cover.solid = true; }, ""},
      {"the cover moves off",
       [&] {
         cover.Object().SetLocalPosition({0, 300, 0});
       },
       "hidden"},
      {"that one is destroyed", [&] { hidden.Object().Destroy(); }, "lower"},
      {"another is put there",
       [&] {
         away.Place(At(kCenter, {0, -100}, {200, 200}));
       },
       "away"},
      {"that one is resized",
       [&] {
         away.SetSize({20, 20});
       },
       "lower"},
      {"the cover comes back",
       [&] {
         cover.Object().SetLocalPosition({0, -75, 0});
       },
       ""},
      {"and goes behind the stack", [&] { cover.Object().MoveAmongSiblings(0); }, "lower"},
      {"the canvas is switched off", [&] { canvas.SetEnabled(false); }, ""},
  };
  input.FeedMove(point);
  for (const auto& [change, make, lands] : changes) {
    // These frames let the kept answer settle before the change. The pointer is not moved again,
    // so the press can land rightly only if the change itself renews that answer.
    runtime.Frames(2);
    make();
    runtime.Frames();
    clicks.clear();
    input.FeedPress(point);
    runtime.Frames();
    input.FeedRelease(point);
    runtime.Frames();
    EXPECT_EQ(clicks, lands) << change;
  }
}

// Ten rows of 100 in a window of 300.
class Scrolling : public UiFixture {
 protected:
  // The view is created by its member initializer, before this body runs. The closing frame lays
  // out the rows; until then the content has no height to scroll.
  Scrolling() {
    view.content = Make<Grid>(view, "Rows", Band(kCenter, 0, 0), Vec2{200, 100}, 0);
    for (int row = 0; row < 10; ++row) AddButton(*view.content, std::to_string(row), Sized({200, 100}));
    runtime.Frames();
  }

  ScrollView& view = Make<ScrollView>(canvas, "View", Sized({200, 300}));
};

TEST_F(Scrolling, ADragOnAButtonScrollsInsteadOfClickingAndStopsAtTheEnds) {
  Drag(kMiddle, kMiddle + Vec2{0, 100});
  EXPECT_NEAR(view.Scroll(), 100, 0.1);
  // A drag of 5 is short enough to remain a click. With 100 scrolled away, the window's middle is
  // 100 + 150 = 250 into the content, which is row 2.
  Drag(kMiddle, kMiddle + Vec2{0, 5});
  EXPECT_EQ(clicks, "2");
  Drag(kMiddle, kMiddle - Vec2{0, 500});
  EXPECT_EQ(view.Scroll(), 0);
}

TEST_F(Scrolling, WhatIsScrolledOutOfSightCannotBeHit) {
  EXPECT_EQ(Service<Canvases>().WidgetAt(view.content->Object().Child(4).Position()), nullptr);
}

TEST_F(Scrolling, TheWheelScrollsOverTheViewAndPinchesElsewhere) {
  // The second round turns the wheel outside the view: it becomes a pinch of two touches, and the
  // scroll stays at the 150 that the first round reached.
  for (const auto& [point, fingers] : {std::pair{kMiddle, 0u}, {{5, 5}, 2u}}) {
    input.FeedMove(point);
    input.FeedWheel(-1);
    runtime.Frames();
    EXPECT_EQ(input.Touches().size(), fingers);
    runtime.Run(2);
    EXPECT_NEAR(view.Scroll(), 150, 1);
  }
}

TEST_F(Scrolling, ScrollToCentresARowAsFarAsTheEndsAllow) {
  // Centring row 5 takes 550 - 150 = 400. Row 9 would need 800 but the end is at 1000 - 300 = 700,
  // and row 0 would need -100, which becomes 0.
  for (const auto& [row, scroll] : {std::pair{5, 400}, {9, 700}, {0, 0}}) {
    view.ScrollTo(*view.content->Object().Child(row).Get<Widget>());
    EXPECT_EQ(view.Scroll(), scroll);
  }
}

}  // namespace
}  // namespace brawnik::ui
