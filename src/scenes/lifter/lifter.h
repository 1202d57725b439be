#pragma once

#include "platform/scene/template.h"

namespace brawnik {

class CharacterController;
struct GrowthTable;

// Every lifter: the figure with its name, speech bubble, camera rig and effects, tuned by assets/data/lifter.json and
// upgrades.json.
Template<CharacterController> LifterTemplate();
GrowthTable LifterGrowth();

}  // namespace brawnik
