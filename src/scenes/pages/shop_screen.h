#pragma once

namespace brawnik {

struct Hud;

// The shop page and its button.
void BuildShop(const Hud& hud);

}  // namespace brawnik
