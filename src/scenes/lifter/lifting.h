#pragma once

namespace brawnik {

class GameManager;
class SceneObject;

// The cameras, the map of assets/data/map.json with its world, the hats, and the GameManager that starts them.
GameManager& BuildLifting(SceneObject& root);

}  // namespace brawnik
