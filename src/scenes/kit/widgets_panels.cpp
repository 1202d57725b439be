/*
 * Builds the larger composites from the basic widgets: a popup of nested boxes, a scrolling grid,
 * and icons that get a small component for their motion. The builders return references to widgets
 * that live in the scene. The components then run by themselves, from their frame and shown
 * callbacks.
 */
#include "scenes/kit/widgets_panels.h"

#include "platform/animation/tween.h"
#include "platform/runtime/clock.h"
#include "platform/ui/grid.h"

namespace brawnik::kit {
namespace {

using namespace palette;
using namespace ui;

class Turning : public Component {
 public:
  explicit Turning(float degreesASecond) : degreesASecond_(degreesASecond) {}

 private:
  // Taken from the clock instead of a running sum, so that no error builds up and widgets of equal
  // speed stand at equal angles. At 18 degrees a second, 25 seconds give 450, which becomes -90.
  void OnFrame() override { Object().SetLocalAngles({0, 0, -std::fmod(Clock::RealTime() * degreesASecond_, 360)}); }

  float degreesASecond_;
};

class PoppingIn : public Component {
  void OnShown() override { tween::PopIn(Object(), Vec3{1}, 0.3f); }
};

}  // namespace

Popup MakePopup(Parent canvas, const std::string& name, Vec2 size, std::string title, Color color) {
  Image& dimmer = Box(canvas, name, Fill(), Color::Hex(0x0E0A24, 0.6f), 0);
  dimmer.solid = true;
  dimmer.Hide();
  // The card hangs below the dimmer, so that showing or hiding the dimmer takes the whole popup
  // along.
  Image& card = Panel(dimmer, "Card", At(kCenter, {0, 10}, size));
  Image& header = Panel(card, "Header", Band(kTop, 0, 92, 76), color);
  header.cornerRadius = 28;
  header.bottomTint = Mix(kWhite, color, 0.25f);
  Text& label = Label(header, "Title", Inset(22, 0, 22, 2), std::move(title), 46);
  return {dimmer, card, header, label, CloseButton(card, name + "Close")};
}

ScrollView& ScrollGrid(Parent parent, std::string name, const Placement& place, Vec2 cell, float spacing) {
  auto& view = Make<ScrollView>(parent, std::move(name), place);
  view.content = Make<Grid>(view, "Content", Band(kCenter, 0, 0), cell, spacing);
  return view;
}

Image& Rays(Parent parent, const Placement& place, Color color) {
  Image& rays = Icon(parent, "Rays", place, "rays");
  rays.color = color;
  rays.Object().Add<Turning>(18);
  return rays;
}

Image& Spinner(Parent parent, std::string name, const Placement& place) {
  Image& spinner = Icon(parent, std::move(name), place, "spinner");
  spinner.Object().Add<Turning>(300);
  return spinner;
}

void PopsIn(Widget& widget) { widget.Object().Add<PoppingIn>(); }

}  // namespace brawnik::kit
