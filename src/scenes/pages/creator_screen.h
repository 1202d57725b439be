#pragma once

namespace brawnik {

class SceneObject;
class UIManager;

// The first run's panel, which leaves the middle of the screen to the character.
void BuildCreator(SceneObject& root, UIManager& manager);

}  // namespace brawnik
