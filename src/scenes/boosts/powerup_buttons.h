#pragma once

#include <string>

#include "platform/ui/widget.h"

// Both buttons start hidden: set `ConnectedPowerup`, then show the object.
namespace brawnik {

class PowerupButton;

// The square one of the HUD.
PowerupButton& BuildSidePowerupButton(SceneObject& parent);
// A card of about 520 x 150 that also tells what the boost does and how long it lasts.
PowerupButton& BuildWidePowerupButton(ui::Parent parent, std::string name, const ui::Placement& place);

}  // namespace brawnik
