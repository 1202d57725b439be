#pragma once

namespace brawnik {

class PaintManager;
class SceneObject;

// The PaintManager with the built-in skins. It must come before the GameManager, whose character wears one.
PaintManager& BuildSkins(SceneObject& root);

}  // namespace brawnik
