#pragma once

#include "platform/scene/scenery_view.h"
#include "scenes/world/planet.h"

namespace brawnik::world {

// Wraps the plan's rings and blots round the planet, for a view whose material blends as Ground.
void LayGround(const Plan& plan, const Planet& planet, SceneryView& ground);

}  // namespace brawnik::world
