#pragma once

namespace brawnik {

class SceneObject;

// Tells the player that a damaged save was set aside, or that saving fails.
void BuildSaveNotices(SceneObject& root);

}  // namespace brawnik
