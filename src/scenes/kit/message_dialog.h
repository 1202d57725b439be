#pragma once

#include "scenes/kit/widgets_panels.h"

namespace brawnik::kit {

// A small popup with an icon, a message and one button, named name + "Ok", which hides it. It starts hidden.
struct MessageDialog {
  ui::Image& dimmer;
  ui::Text& message;  // named name + "Text"
  ui::Button& ok;
};
MessageDialog MakeMessageDialog(Parent canvas, const std::string& name, std::string title, std::string icon,
                                Color color);

}  // namespace brawnik::kit
