#pragma once

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace brawnik {

// One knot of a Rope. Its object's scale x is its diameter.
class RopeNode : public Component {
 public:
  Vec3 PreviousPosition;  // its local position before the last step
};

}  // namespace brawnik
