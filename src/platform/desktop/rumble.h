#pragma once

#include "platform/runtime/handle.h"

namespace brawnik {

// Plays the haptics on every game controller that is plugged in. It must not outlive the Window.
class Rumble : public Tracked {
 public:
  Rumble();
};

}  // namespace brawnik
