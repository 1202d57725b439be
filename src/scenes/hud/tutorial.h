#pragma once

namespace brawnik {

class SceneObject;
struct Hud;

// The pointing finger.
void BuildTutorial(SceneObject& root, const Hud& hud);

}  // namespace brawnik
