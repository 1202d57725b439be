#pragma once

#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "scenes/kit/widgets.h"

// The input controls of the kit.
namespace brawnik::kit {

// A track with a knob. With a bar colour it fills up to the knob; without, it looks like a switch.
ui::Slider& Slider(Parent parent, std::string name, const Placement& place, std::optional<Color> barColor);

ui::TextField& TextField(Parent parent, std::string name, const Placement& place, std::string placeholder);

}  // namespace brawnik::kit
