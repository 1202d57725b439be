/*
 * Builds the tutorial's own canvas, which sorts above the popups, and gives its OnboardUI a spot
 * to point at and a finger to move. The finger is a zero-sized widget whose child picture carries
 * the animation, so OnboardUI can place the finger without disturbing the press.
 */
#include "scenes/hud/tutorial.h"

#include "platform/animation/timeline.h"
#include "platform/ui/canvas.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/sort_order.h"
#include "scenes/kit/widgets.h"
#include "screens/hub/ui_manager.h"
#include "screens/tutorial/onboard_ui.h"

namespace brawnik {
namespace {

using namespace ui;

// A hand that keeps pressing, and a ripple that spreads from under its fingertip.
void BuildPressingHand(Widget& fingertip) {
  Widget& picture = Make(fingertip, "Picture", Sized({0, 0}));
  Image& ripple = kit::Box(picture, "Ripple", Sized({130, 130}), palette::kWhite);
  // The wrist has no size and the hand hangs off it, so the tilt and the scaling turn about the
  // fingertip and the tip stays in place.
  Widget& wrist = Make(picture, "Wrist", Sized({0, 0}));
  wrist.Object().SetLocalAngles({0, 0, 25});
  kit::Icon(wrist, "Hand", At(kCenter, {19, -64}, {140, 140}), "finger");

  const auto press = [&wrist](float depth) { wrist.Object().SetLocalScale(Mix(1.1f, 0.9f, depth)); };
  Timeline& timeline = picture.Object().Add<Timeline>(0.8f);
  timeline.loops = timeline.playsWhenShown = true;
  // The hand shrinks from 1.1 to 0.9 in the first 0.25 s, then grows back while the ripple
  // spreads. At 0.8 s the hand is at 1.1 again and the ripple's alpha is 0, so the loop joins
  // without a jump.
  timeline.Span(0, 0.25f, Ease::InQuad, press).Span(0.25f, 0.8f, Ease::OutQuad, [press, &ripple](float spread) {
    press(1 - spread);
    ripple.Object().SetLocalScale(spread);
    ripple.color.a = 0.8f * (1 - spread);
  });
}

}  // namespace

void BuildTutorial(SceneObject& root, const Hud& hud) {
  Canvas& canvas = MakeCanvas(root, "Tutorial", sort_order::kTutorial);
  OnboardUI& tutorial = canvas.Object().Add<OnboardUI>();
  tutorial.BicepTouchPosition = Make(canvas, "Bicep", At(kCenter, {50, 70}, {0, 0})).Object();
  Widget& finger = Make(canvas, "Finger", Sized({0, 0}));
  BuildPressingHand(finger);
  finger.Hide();
  tutorial.Finger = finger.Object();
  hud.manager.OnboardUI = tutorial;
}

}  // namespace brawnik
