#pragma once

#include "platform/model/model_part.h"
#include "platform/model/surface.h"

namespace brawnik::modelling {

// The shape of a part in its own space, tapered, bent and roughened as it asks. A group or an included model has none.
Surface SurfaceOf(const ModelPart& part, Fineness fineness);

}  // namespace brawnik::modelling
