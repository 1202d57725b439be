#pragma once

#include <functional>

#include "platform/model/model_part.h"
#include "platform/model/palette.h"
#include "platform/scene/mesh.h"

namespace brawnik::modelling {

// Gives the model that a part includes.
using ModelFinder = std::function<const ModelPart&(const std::string& name)>;

// Joins all the parts into one mesh. Curves are cut relative to the size of the whole, so a mountain and a pebble of
// the same design get the same triangles; `detail` multiplies the number of steps along each curve. The caller has made
// sure that every colour is in the palette and that no model includes itself.
Mesh BuildModel(const ModelPart& model, const Palette& palette, const ModelFinder& findModel, float detail = 1);

}  // namespace brawnik::modelling
