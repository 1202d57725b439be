#pragma once

namespace brawnik {

class GameManager;
class PaintManager;
class SceneObject;
struct Hud;

// The PaintManager with the built-in skins. It must come before the GameManager, whose character wears one.
PaintManager& BuildSkins(SceneObject& root);

// The studio and its widgets, and the item groups "Brush" and "Color".
void BuildPaintMode(SceneObject& root, PaintManager& manager, GameManager& game, const Hud& hud);

}  // namespace brawnik
