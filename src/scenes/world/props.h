#pragma once

#include "platform/scene/scenery_view.h"
#include "scenes/world/planet.h"

namespace brawnik::world {

// The same plan always gives the same world. A copy that would crowd an earlier one, or come between the camera and the
// lifter, is left out.
void PlaceProps(const std::vector<Props>& plan, const Planet& planet, SceneryView& scenery,
                SceneryView* shadows = nullptr);

}  // namespace brawnik::world
