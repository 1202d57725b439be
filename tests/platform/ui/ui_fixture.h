#pragma once

#include "platform/device/display.h"
#include "platform/device/touch_input.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvases.h"
#include "support/test_runtime.h"

namespace brawnik::ui {

// An empty canvas on a screen of the design size, and a pointer to work it with.
class UiFixture : public testing::Test {
 protected:
  void Click(Vec2 point) { Drag(point, point); }

  // Rests before letting go, so that nothing coasts.
  void Drag(Vec2 from, Vec2 to) {
    input.FeedPress(from);
    runtime.Frames();
    input.FeedMove(to);
    runtime.Frames(40);
    input.FeedRelease(to);
    runtime.Frames();
  }

  // Its name is added to `clicks` whenever it is clicked.
  Button& AddButton(Parent parent, const std::string& name, const Placement& place) {
    Button& button = Make<Button>(parent, name, place);
    button.clicked.Connect([this, name] { clicks += name; });
    return button;
  }

  static Vec2 PointOf(const Widget& widget) { return widget.Object().Position(); }

  TestRuntime runtime;
  Canvas& canvas = MakeCanvas(Scene::Root(), "Canvas", 0);
  TouchInput& input = Service<TouchInput>();
  std::string clicks;
};

}  // namespace brawnik::ui
