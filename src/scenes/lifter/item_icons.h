#pragma once

namespace brawnik {

// Gives every lift object and hat a sprite named like its model ("objects/pencil"); "hats/none" stands for no hat.
// Each is rendered from its model when it is first seen.
void RegisterItemIcons();

}  // namespace brawnik
