/*
 * Checks where widgets end up on the screen, when a canvas is laid out again, and what the painter
 * makes of the result. Most tests build a small tree on the fixture's canvas, change it, run
 * frames so that the layout can catch up, and then measure rectangles in screen pixels. The later
 * tests paint directly and look at the draw list, or ask which widget lies at a point. Expected
 * numbers follow from a design size of 720 by 1280, at which one unit is one pixel.
 */
#include <functional>

#include "platform/scene/camera.h"
#include "platform/ui/grid.h"
#include "platform/ui/painter.h"
#include "platform/ui/slider.h"
#include "platform/ui/stack.h"
#include "platform/ui/world_canvas.h"
#include "ui_fixture.h"

namespace brawnik::ui {
namespace {

using Layout = UiFixture;

// The scale is the smaller of width / 720 and height / 1280. For 360 by 840 that is min(0.5,
// 0.656) = 0.5, so the corner of 100 units is 50 pixels wide; for 1920 by 2560 it is min(2.67, 2)
// = 2, which makes it 200.
TEST_F(Layout, WidgetsKeepToTheirAnchorsOnEveryShapeOfScreen) {
  const Widget& corner = Make(canvas, "Corner", At(kTopRight, {-50, -50}, {100, 100}));
  const Widget& band = Make(Make(canvas, "Page", Fill(10)), "Band", Band(kBottom, 20, 40, 10));
  const struct {
    int width, height;
    Rect corner, band;
  } screens[] = {
      {720, 1280, {{620, 1180}, {720, 1280}}, {{20, 10}, {700, 50}}},
      {360, 840, {{310, 790}, {360, 840}}, {{10, 5}, {350, 25}}},
      {1920, 2560, {{1720, 2360}, {1920, 2560}}, {{40, 20}, {1880, 100}}},
  };
  for (const auto& screen : screens) {
    Service<Display>().Resize(screen.width, screen.height);
    runtime.Frames();
    EXPECT_EQ(corner.ScreenRect(), screen.corner) << screen.width;
    EXPECT_EQ(band.ScreenRect(), screen.band) << screen.width;
  }
}

// Layout must not pull a widget back to its anchor once its position was written directly, even
// over further frames.
TEST_F(Layout, LeavesAPositionThatTheGameSet) {
  Service<Display>().Resize(360, 640);
  runtime.Frames();
  const Widget& marker = Make(canvas, "Marker", At(kTopLeft, {}, {10, 10}));
  marker.Object().SetPosition({100, 200, 0});
  runtime.Frames(2);
  EXPECT_EQ(PointOf(marker), Vec2(100, 200));
}

TEST_F(Layout, AStackClosesUpAroundHiddenAndShrunkenChildren) {
  Stack& stack = Make<Stack>(canvas, "Stack", At(kBottom, {0, 200}, {100, 400}), Axis::Vertical, 10, Align::End);
  const Widget& upper = Make(stack, "Upper", Sized({100, 50}));
  Widget& lower = Make(stack, "Lower", Sized({100, 90}));
  // Runs a frame before measuring, since the change just made shows in the rectangles only after a
  // layout.
  const auto upperBottom = [&] {
    runtime.Frames();
    return upper.ScreenRect().min.y;
  };
  EXPECT_EQ(upperBottom(), 100);
  lower.Object().SetLocalScale(0.5f);
  EXPECT_EQ(upperBottom(), 50);
  lower.Hide();
  EXPECT_EQ(upperBottom(), 0);
}

// A canvas is laid out only when something on it changed, so each change must reach it; a grid learns its height
// only as it is laid out, after the stack has placed it.
TEST_F(Layout, AStackFollowsEveryChangeOfItsChildren) {
  Stack& stack = Make<Stack>(canvas, "Stack", At(kTop, {0, -300}, {400, 600}), Axis::Vertical, 10, Align::Start);
  Widget& label = Make(stack, "Label", Sized({100, 50}));
  Grid& grid = Make<Grid>(stack, "Grid", Sized({400, 0}), Vec2{190, 40}, 10);
  Make(grid, "Cell", Sized({190, 40}));
  Make(stack, "Last", Sized({100, 50}));
  // The changes build on one another and are not undone, so their order matters: the label must be
  // hidden before it can be shown again, and the grid must have gained cells before its third one
  // is destroyed. Spacing is a plain field, which is why that step calls MarkChanged itself.
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"none", [] {}},
      {"a label is sized to a longer text",
       [&] {
         label.SetSize({100, 120});
       }},
      {"a grid gains a row",
       [&] {
         Make(grid, "Cell", Sized({190, 40})), Make(grid, "Cell", Sized({190, 40}));
       }},
      {"a child is hidden", [&] { label.Hide(); }},
      {"the spacing is written", [&] { stack.spacing = 30, stack.MarkChanged(); }},
      {"a child is shown again", [&] { label.Show(); }},
      {"the grid loses a row", [&] { grid.Object().Child(2).Destroy(); }},
  };
  for (const auto& [change, make] : changes) {
    runtime.Frames(2);
    make();
    // One frame is not enough for the grid: its new height is known after the stack has placed it,
    // so the children below it move a frame later.
    runtime.Frames(2);
    // Walks down from the stack's top edge and expects each shown child to begin one gap below the
    // last. In the first round the label fills 1280 to 1230, so the grid must begin at 1220.
    float top = stack.ScreenRect().max.y;
    for (const auto& child : stack.Object().Children()) {
      if (!child->IsShown() || child->IsDoomed()) continue;
      const Rect box = child->Get<Widget>()->ScreenRect();
      EXPECT_EQ(box.max.y, top) << change << ": " << child->name;
      top = box.min.y - stack.spacing;
    }
  }
}

TEST_F(Layout, ACanvasAtRestIsNotLaidOutAgain) {
  struct Counted : Widget {
    void ArrangeChildren() override {
      ++layouts;
      Widget::ArrangeChildren();
    }
    int layouts = 0;
  };
  Counted& holder = Make<Counted>(canvas, "Holder");
  Widget& child = Make(holder, "Child", Sized({10, 10}));
  runtime.Frames(3);
  // Gives the change three frames to settle, then watches ten more. Both the layout count and the
  // canvas's change stamp must hold still, so a layout that marks its own canvas as changed would
  // be caught.
  const auto restsAfter = [&](const std::function<void()>& change) {
    change();
    runtime.Frames(3);
    const int layouts = holder.layouts;
    const std::uint64_t changes = canvas.Object().ChangeStamp();
    runtime.Frames(10);
    return holder.layouts == layouts && canvas.Object().ChangeStamp() == changes;
  };
  EXPECT_TRUE(restsAfter([] {}));
  // Taken before the move, so that the check below proves the move did cause a layout; a canvas
  // that ignored it would also count as resting.
  const int layouts = holder.layouts;
  EXPECT_TRUE(restsAfter([&] { child.Object().SetLocalPosition({100, 0, 0}); }));
  EXPECT_GT(holder.layouts, layouts);
  // The child sits at the screen's centre, 360, and keeps the offset of 100 that was written.
  EXPECT_EQ(child.Object().Position(), Vec3(460, 640, 0));
}

TEST_F(Layout, ASliderKnobGlidesToAValueThatTheGameWrote) {
  Slider& slider = Make<Slider>(canvas, "Slider", Sized({240, 40}));
  slider.knob = Make(slider, "Knob", Sized({40, 40}));
  runtime.Frames(5);
  slider.value = 1;
  runtime.Run(1);
  // The knob's centre can travel the slider's width less its own, 240 - 40 = 200. At value 1 it
  // stands half of that right of the centre: 360 + 100 = 460.
  EXPECT_FLOAT_EQ(PointOf(*slider.knob).x, 460);
}

// Three columns need 3 * 200 + 2 * 20 = 640 of the 720 units, and a fourth would not fit, so the
// last cell opens a second row. The height of 260 is two rows of 100 and three gaps of 20. At a
// width of 960 all four share a row, with centres 220 apart, and the last lies at 1.5 * 220 = 330.
TEST_F(Layout, AGridTakesAsManyColumnsAsFit) {
  Grid& grid = Make<Grid>(canvas, "Grid", Band(kCenter, 0, 0), Vec2{200, 100}, 20);
  for (int i = 0; i < 4; ++i) Make(grid, "Cell", Sized({200, 100}));
  runtime.Frames();
  EXPECT_EQ(grid.Size().y, 260);
  EXPECT_EQ(grid.Object().Child(3).LocalPosition(), Vec3(-220, -60, 0));
  Service<Display>().Resize(960, 1280);
  runtime.Frames();
  EXPECT_EQ(grid.Object().Child(3).LocalPosition(), Vec3(330, 0, 0));
}

// Square corners make each image a single quad, so the vertex count tells what was drawn: 4 for
// the page alone, 8 for both. A margin of 2 or an opacity of 0.9 lets something beneath show, and
// then both must be drawn.
TEST_F(Layout, OnlyAnOpaquePageOverTheWholeScreenSparesWhatLiesUnderIt) {
  Make<Image>(canvas, "Under", Sized({50, 50})).cornerRadius = 0;
  Image& page = Make<Image>(canvas, "Page");
  page.cornerRadius = 0;
  Painter painter;
  for (const auto& [margin, opacity, covers] : {std::tuple{0.f, 1.f, true}, {2.f, 1.f, false}, {0.f, 0.9f, false}}) {
    page.Place(Fill(margin));
    page.opacity = opacity;
    Service<Canvases>().Paint(painter);
    EXPECT_EQ(painter.List().coversScreen, covers);
    EXPECT_EQ(painter.List().vertices.size(), covers ? 4u : 8u);
  }
}

// A soft canvas that changes often goes into the 3D picture, under all the UI, unless something before it overlaps it;
// the others take their places as though it were not there.
TEST_F(Layout, ASoftCanvasGoesIntoThePictureWhereNothingBeforeItOverlapsIt) {
  enum class Kind { Kept, Often, Soft };
  using Place = DrawList::Place;
  struct Part {
    Kind kind;
    float x;
    Place place;
  };
  // The parts stand in drawing order. Boxes are 100 wide, so those at the same x overlap fully and
  // those at 100 and 400 lie apart. In the last case two soft canvases overlap, yet both go into
  // the picture, as the earlier one is there already.
  const std::vector<std::vector<Part>> cases{
      {{Kind::Soft, 100, Place::Picture}},
      {{Kind::Kept, 100, Place::Kept}, {Kind::Soft, 400, Place::Picture}},
      {{Kind::Kept, 100, Place::Kept}, {Kind::Soft, 100, Place::Over}},
      {{Kind::Often, 100, Place::Under}, {Kind::Soft, 100, Place::Under}},
      {{Kind::Soft, 100, Place::Picture}, {Kind::Often, 400, Place::Under}, {Kind::Kept, 400, Place::Kept}},
      {{Kind::Soft, 100, Place::Picture}, {Kind::Soft, 100, Place::Picture}, {Kind::Kept, 100, Place::Kept}},
  };
  std::vector<Canvas*> canvases;
  std::vector<Image*> boxes;
  for (int i = 0; i < 3; ++i) {
    canvases.push_back(&MakeCanvas(Scene::Root(), "Part", i - 10));
    boxes.push_back(&Make<Image>(*canvases.back(), "Box"));
    boxes.back()->cornerRadius = 0;
  }
  Painter painter;
  for (const std::vector<Part>& parts : cases) {
    for (std::size_t i = 0; i < canvases.size(); ++i) {
      canvases[i]->Object().SetShown(i < parts.size());
      if (i >= parts.size()) continue;
      // The canvases are reused from case to case, so both flags are written each time; a soft
      // canvas here is also one that changes often.
      canvases[i]->changesOften = parts[i].kind != Kind::Kept;
      canvases[i]->soft = parts[i].kind == Kind::Soft;
      boxes[i]->Place(At(kBottomLeft, {parts[i].x, 640}, {100, 100}));
    }
    runtime.Frames();
    Service<Canvases>().Paint(painter);
    const std::vector<DrawList::Batch>& batches = painter.List().batches;
    // Each shown canvas yields one batch, which lets a batch be matched to its canvas by index.
    // The assertion ends the test before the loop could read past the batches.
    ASSERT_EQ(batches.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(batches[i].place, parts[i].place) << "case " << &parts - cases.data() << ", canvas " << i;
    }
  }
}

TEST_F(Layout, AWorldCanvasLiesWhereTheCameraSeesItAndNowhereWhenBehindIt) {
  const Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  WorldCanvas& sign = MakeWorldCanvas(Scene::Root(), "Sign", {200, 100}, 0.01f);
  // The button's centre is 80 units right of the sign's, which at a scale of 0.01 puts it at (1.8,
  // 2, -10). The sign's own centre lies outside the button, so nothing is found there.
  const Button& button = AddButton(sign, "Button", At(kRight, {-20, 0}, {40, 40}));
  sign.Object().SetPosition({1, 2, -10});
  const Vec2 point = camera.WorldToScreen(button.Object().Position());
  EXPECT_EQ(Service<Canvases>().WidgetAt(point), &button);
  EXPECT_EQ(Service<Canvases>().WidgetAt(camera.WorldToScreen(sign.Object().Position())), nullptr);

  // Puts the button at (-1.8, -2, 10), its former place with all signs turned. Dividing by depth
  // without regard to its sign would give the same screen point, so the depth itself must rule it
  // out.
  sign.Object().SetPosition({-2.6f, -2, 10});
  EXPECT_EQ(Service<Canvases>().WidgetAt(point), nullptr);
}

}  // namespace
}  // namespace brawnik::ui
