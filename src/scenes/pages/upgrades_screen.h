#pragma once

namespace brawnik {

struct Hud;

// The upgrades page and its button.
void BuildUpgrades(const Hud& hud);

}  // namespace brawnik
