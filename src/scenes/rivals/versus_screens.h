#pragma once

namespace brawnik {

class VersusMatch;

// Matchmaking, fight, victory and defeat.
void BuildVersusScreens(VersusMatch& match);

}  // namespace brawnik
