#pragma once

namespace brawnik {

class SceneObject;
struct Hud;

// The labels that name the heights on the way up, and the ribbon of pennants, as assets/data/markers.json lists them.
void BuildMapMarkers(SceneObject& root, const Hud& hud);

}  // namespace brawnik
