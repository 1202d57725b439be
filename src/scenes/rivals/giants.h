#pragma once

namespace brawnik {

class GameManager;
class SceneObject;
struct Hud;

// The giants and the gifts of assets/data/giants.json, with the gift markers and the gift screen.
void BuildGiants(SceneObject& root, const Hud& hud, const GameManager& game);

}  // namespace brawnik
