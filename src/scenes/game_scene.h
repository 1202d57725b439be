/*
 * Declares the function that builds the game scene under a root.
 */
#pragma once

namespace brawnik {

class SceneObject;

void BuildGameScene(SceneObject& root);

}  // namespace brawnik
