#pragma once

#include <vector>

#include "platform/scene/texture.h"

namespace brawnik {

// The corners, in order round it, of an outline in texture coordinates (0 to 1, from the top left) that holds all that
// a sprite shows, so that the clear corners of its square need not be drawn. It is convex, with at most eight sides,
// and reaches one of the picture's texels past what shows, so that the same sprite drawn larger and filtered fits in
// it too. Empty when the sprite shows nothing.
std::vector<Vec2> SpriteOutline(const Texture& sprite);

// The whole square, for a sprite that is not known.
std::vector<Vec2> WholeSprite();

}  // namespace brawnik
