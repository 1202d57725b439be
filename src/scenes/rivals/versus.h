#pragma once

namespace brawnik {

class GameManager;
class SceneObject;
struct Hud;

// The ring, the battle's four screens and the HUD's battle button.
void BuildVersus(SceneObject& root, const Hud& hud, GameManager& game);

}  // namespace brawnik
