#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace brawnik {

class CurrentItemUI;
struct Hud;

// The row along the bottom of the play screen: the held lift object and the next two.
void BuildItemPanels(const Hud& hud);

// The panel of the held object alone, 164 x 136 units.
CurrentItemUI& BuildCurrentItem(ui::Parent parent, std::string name, Vec2 anchor, Vec2 offset);

}  // namespace brawnik
