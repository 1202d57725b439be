#pragma once

#include <functional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/sort_order.h"

// The kit that gives every screen the same look. Each function adds a named object under `parent`.
// Popups, pages, lists and input controls are in widgets_panels.h and widgets_controls.h.
//
//   ui::Button& sell = kit::Button(hud, "Sell", ui::At(ui::kBottom, {0, 300}, {320, 110}), kGold, "coin", "SELL");
//   kit::OnClick(sell, manager, &UIManager::SellButton);
namespace brawnik::kit {

using ui::Parent, ui::Placement;

inline constexpr float kOutlineWidth = 4;
inline constexpr Vec2 kSideButtonSize{100, 100};

// One line with a dark outline: reads over anything.
ui::Text& Label(Parent parent, std::string name, const Placement& place, std::string text, float size,
                Color color = palette::kWhite);
// Plain text that wraps, for light panels.
ui::Text& Caption(Parent parent, std::string name, const Placement& place, std::string text, float size,
                  Color color = palette::kInk);

ui::Image& Icon(Parent parent, std::string name, const Placement& place, std::string sprite = {});
// A flat rounded box that the pointer passes through.
ui::Image& Box(Parent parent, std::string name, const Placement& place, Color color, float radius = ui::Image::kRound);
// An outlined box with a lower lip, which stops the pointer.
ui::Image& Panel(Parent parent, std::string name, const Placement& place, Color color = palette::kCream);
// Gives a panel or a button another colour, its lip included.
void Recolor(ui::Image& panel, Color color);

// A dark capsule with an icon over its left end. Gives its text, which has the name; the capsule is the text's parent.
ui::Text& Pill(Parent parent, std::string name, const Placement& place, std::string icon, std::string text = {});
// A red disc with a short text. Gives the text; the disc, which has the name, is the text's parent.
ui::Text& Badge(Parent parent, std::string name, const Placement& place, std::string text);
// Gives the bar: set its `fill`. The track, which has the name, is the bar's parent.
ui::Image& ProgressBar(Parent parent, std::string name, const Placement& place, Color color);

// Buttons sink when pressed and turn grey while they are not interactable. Icon or label may be empty.
ui::Button& Button(Parent parent, std::string name, const Placement& place, Color color, std::string icon,
                   std::string label = {});
// Violet, with the play mark.
ui::Button& AdButton(Parent parent, std::string name, const Placement& place, std::string label);
// A square with a large icon, and its label across the lower edge.
ui::Button& SideButton(Parent parent, std::string name, const Placement& place, Color color, std::string icon,
                       std::string label);
// A red disc with a cross, on the parent's top right corner.
ui::Button& CloseButton(Parent parent, std::string name);

// The parts of a button of this kit. Both throw when it was made without.
ui::Text& LabelOf(const ui::Button& button);
ui::Image& IconOf(const ui::Button& button);

// Wires a button to a method, for as long as the target lives.
template <class Target, class Method, class... Args>
void OnClick(ui::Button& button, Target& target, Method method, Args... args) {
  button.clicked.Connect(target, [&target, method, args...] { std::invoke(method, target, args...); });
}

}  // namespace brawnik::kit
