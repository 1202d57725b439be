#pragma once

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/stack.h"

namespace brawnik {

class Declutter;
class UIManager;

// The UI hub, and the places on the play screen that the features fill.
struct Hud {
  UIManager& manager;
  ui::Canvas& ingame;      // off until there is a profile, and in paint mode
  ui::Canvas& idle;        // within `ingame`; also off in a battle
  ui::Canvas& markers;     // within `idle` and drawn under it: what follows the world
  ui::Canvas& pages;       // within `idle` and drawn over it
  ui::Canvas& popups;      // always on
  ui::Stack& pageButtons;  // of kit::kSideButtonSize, as are the next
  ui::Stack& modeButtons;
  ui::Button& paintButton;
  Declutter& declutter;  // keeps the markers off the HUD and off each other
};

// Builds the play screen with the shop, the upgrades, the settings and the character creator.
Hud BuildHud(SceneObject& root);

}  // namespace brawnik
