#pragma once

#include "platform/scene/template.h"

namespace brawnik {

class CharacterController;

// Every lifter: the figure with its name, speech bubble, camera rig and effects, tuned by assets/data/lifter.json and
// upgrades.json.
Template<CharacterController> LifterTemplate();

}  // namespace brawnik
