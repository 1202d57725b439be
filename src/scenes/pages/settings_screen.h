#pragma once

namespace brawnik {

struct Hud;

// The settings button and its panel.
void BuildSettings(const Hud& hud);

}  // namespace brawnik
