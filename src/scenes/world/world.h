#pragma once

#include <vector>

#include "platform/scene/gradient.h"

// The little planet on whose top the lifter stands, as assets/data/world.json lays it out: a garden, a town, a city,
// hills, the sea, clouds and space, each further out and larger than the last.
namespace brawnik {

class SceneObject;

SceneObject& BuildWorld(SceneObject& parent);

// By day, and in space.
std::vector<Gradient> SkyGradients();

// 0 at the origin and lower all around. Valid once the world is built.
float GroundHeight(float x, float z);

}  // namespace brawnik
