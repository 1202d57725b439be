/*
 * Builds the slider and the text field by styling a platform widget and handing it the child
 * widgets it drives.
 */
#include "scenes/kit/widgets_controls.h"

namespace brawnik::kit {

using namespace palette;
using namespace ui;

ui::Slider& Slider(Parent parent, std::string name, const Placement& place, std::optional<Color> barColor) {
  auto& slider = Make<ui::Slider>(parent, std::move(name), place);
  slider.cornerRadius = Image::kRound;
  slider.color = kGrey;
  slider.outline = {kInk, kOutlineWidth};
  // Without a colour no bar is made. It is added before the knob so that the knob lies over it.
  if (barColor) slider.bar = Box(slider, "Bar", Fill(), *barColor);

  // The knob stands slightly taller than the track but is never under 48, to stay easy to grab: a
  // track of 30 gets 48 and one of 60 gets 64.
  Image& knob = Panel(slider, "Knob", At(kCenter, {0, 3}, Vec2{std::max(slider.Size().y + 4, 48.f)}), kWhite);
  knob.cornerRadius = Image::kRound;
  knob.shadow.offset.y = -6;
  slider.knob = knob;
  return slider;
}

ui::TextField& TextField(Parent parent, std::string name, const Placement& place, std::string placeholder) {
  auto& field = Make<ui::TextField>(parent, std::move(name), place);
  field.cornerRadius = 24;
  field.outline = {kInk, kOutlineWidth};
  const float size = field.Size().y * 0.48f;
  // The placeholder and the typed text share their inset and size, so one takes the exact place of
  // the other.
  field.placeholder = Caption(field, "Placeholder", Inset(20, 0, 20, 0), std::move(placeholder), size, kGrey);
  field.label = Caption(field, "Text", Inset(20, 0, 20, 0), {}, size);
  field.label->format.wraps = false;
  return field;
}

}  // namespace brawnik::kit
