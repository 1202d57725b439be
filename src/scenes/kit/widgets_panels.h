#pragma once

#include "platform/ui/scroll_view.h"
#include "platform/ui/stack.h"
#include "scenes/kit/widgets.h"

// The large pieces of the kit.
namespace brawnik::kit {

struct Popup {
  ui::Image& dimmer;  // has the name, covers the screen and stops the pointer; it starts hidden
  ui::Image& card;    // the dimmer's first child; the header takes its top 60 units
  ui::Image& header;
  ui::Text& title;
  ui::Button& close;  // named name + "Close", and not wired
};
Popup MakePopup(Parent canvas, const std::string& name, Vec2 size, std::string title, Color color = palette::kBlue);

// A list of equal cells that scrolls up and down. Put them under the view's `content`.
ui::ScrollView& ScrollGrid(Parent parent, std::string name, const Placement& place, Vec2 cell, float spacing);

// Slowly turning rays, to put behind a prize.
ui::Image& Rays(Parent parent, const Placement& place, Color color);
// A turning ring: something is on its way.
ui::Image& Spinner(Parent parent, std::string name, const Placement& place);

// Makes the widget grow into view, with an overshoot, whenever it is shown.
void PopsIn(ui::Widget& widget);

}  // namespace brawnik::kit
