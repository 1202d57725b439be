#pragma once

#include "platform/model/body/body_plan.h"
#include "platform/scene/mesh.h"

namespace brawnik {

// One skinned mesh with the plan's shape targets and its bones in the plan's order.
//
// The builds differ in their skeletons too. That part of the difference is left out of the shape targets: whoever sets
// shape weights moves the bones to match (see Physique), so that a joint always bends at its own centre.
Mesh BuildBodyMesh(const BodyPlan& plan);

// A copy of the triangles whose texture coordinates lie in `region`, raised off the surface by `lift`, with their skin
// and shapes. Its texture coordinates stretch the region over a whole picture.
Mesh CutPatch(const Mesh& mesh, const Rect& region, float lift);

}  // namespace brawnik
