#pragma once

namespace brawnik {

class SceneObject;

// A small button at the top of the screen, and the overlay that it opens.
void BuildDebugConsole(SceneObject& root);

}  // namespace brawnik
