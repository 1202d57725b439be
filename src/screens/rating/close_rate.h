#pragma once

#include "services/game/rate_screen.h"

namespace brawnik {

// The hook at the end of the review prompt's closing animation.
class CloseRate : public Component {
 public:
  void CloseRateUI() { RateScreen::instance->CloseTrigger(); }
};

}  // namespace brawnik
