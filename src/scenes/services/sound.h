#pragma once

namespace brawnik {

class SceneObject;

// The SoundManager with its two sources and the clips of assets/sounds.
void BuildSound(SceneObject& root);

}  // namespace brawnik
