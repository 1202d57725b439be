#pragma once

namespace brawnik {

class SceneObject;
struct Hud;

// The boosts with their side buttons, indicators and offer popup, and the mini popups.
void BuildBoosts(SceneObject& root, const Hud& hud);

}  // namespace brawnik
