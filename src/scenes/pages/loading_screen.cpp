/*
 * Draws the loading screen from back to front: backdrop, lifter, title and then the progress bar,
 * which the caller gets back to fill. The movement comes from tweens started during building, so
 * nothing here has to run again.
 */
#include "scenes/pages/loading_screen.h"

#include "platform/animation/tween.h"
#include "scenes/kit/widgets_panels.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// The sine ease slows down towards both ends, so the turning points don't jerk.
void Sway(Tween tween) { tween.Eased(Ease::InOutSine).BackAndForth(); }

void BuildBackdrop(Parent canvas) {
  kit::Box(canvas, "Sky", Fill(), Color::Hex(0x35A7FF), 0).bottomTint = {3.4f, 1.5f, 1};
  kit::Rays(canvas, At(kCenter, {0, 40}, {1000, 1000}), kWhite.WithAlpha(0.55f));

  const struct {
    Vec2 place;
    float width, drift;
  } clouds[] = {{{-290, 560}, 200, 40}, {{300, 300}, 170, -50}, {{-280, -70}, 230, 30}, {{300, -130}, 190, -30}};
  for (const auto& [place, width, drift] : clouds) {
    Image& cloud = kit::Icon(canvas, "Cloud", At(kCenter, place, Vec2{width}), "loading_cloud");
    // The first cloud starts at x = -290 and drifts to -250 in 4 seconds. The signs differ, so the
    // clouds don't move as one block.
    Sway(tween::MoveBy(cloud.Object(), {drift, 0, 0}, 4));
  }

  Image& lawn = kit::Icon(canvas, "Hill", Band(kCenter, -300, 200), "loading_hill");
  lawn.stretches = true;
  // Reaches from the screen's bottom to 398 units below its centre. On a canvas 1280 high that is
  // 0 to 242, and the hill begins at 240, so an overlap of 2 closes the seam.
  kit::Box(canvas, "Lawn", {{0.5f, 0.25f}, {0, -199}, {0, -398}, {1, 0.5f}}, Color::Hex(0x4FC93F), 0);
}

void BuildLifter(Parent canvas) {
  kit::Box(canvas, "Shadow", At(kCenter, {0, -288}, {300, 44}), kInk.WithAlpha(0.25f)).blur = 20;
  // Placed at the feet, so that squashing it bends the knees.
  Widget& feet = Make(canvas, "Lifter", At(kCenter, {0, -290}, {}));
  kit::Icon(feet, "Barbell", At(kCenter, {0, 434}, {690, 690}), "loading_barbell");
  kit::Icon(feet, "Body", At(kCenter, {0, 235}, {480, 480}), "loading_lifter");
  // Opposite signs make the lifter 2.5% wider while 7% shorter, which reads as a squat and not as
  // shrinking.
  Sway(tween::ScaleBy(feet.Object(), {0.025f, -0.07f, 0}, 0.45f));
}

void BuildTitle(Parent canvas) {
  Text& title = kit::Label(canvas, "Title", At(kCenter, {0, 440}, {660, 170}), "BRAWNIK", 132, kGold);
  title.outline.width = 15;
  title.shadow.offset.y = -14;
  title.Object().SetLocalAngles({0, 0, 3});
  // A child of the title, so it shares the tilt and the pulse.
  kit::Label(title, "Motto", Band(kBottom, -26, 56), "Lift it all!", 46);
  Sway(tween::ScaleBy(title.Object(), Vec3{0.03f}, 0.9f));
}

}  // namespace

LoadingScreen BuildLoadingScreen(SceneObject& root) {
  Canvas& canvas = MakeCanvas(root, "LoadingScreen", sort_order::kHud);
  BuildBackdrop(canvas);
  BuildLifter(canvas);
  BuildTitle(canvas);
  Image& bar = kit::ProgressBar(canvas, "Progress", At(kBottom, {0, 210}, {520, 48}), kGold);
  bar.fill = 0;
  return {canvas, bar};
}

}  // namespace brawnik
