#pragma once

namespace brawnik {

class CharacterController;
struct Hud;

// Gives a giant its flag, name and speech bubble. They are on the HUD, so that they are of one legible size however far
// away it stands, and are seen only while it is a match for the player.
void BuildGiantPlate(CharacterController& giant, const Hud& hud);

}  // namespace brawnik
